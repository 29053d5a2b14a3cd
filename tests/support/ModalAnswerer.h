#pragma once
// Answers the modal boxes a test expects, the way a person would: it waits
// for the box, notes what it shows, and presses a key on it.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace quenlark::testing {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // left to right
    QString defaultButton;
    bool mainWindowDisabled = false;
};

class ModalAnswerer : public QObject {
public:
    ModalAnswerer()
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
    }

    // Queues the key that answers the next box; Qt::Key_unknown closes it
    // through its close box instead. `before` runs just before the key.
    void Answer(Qt::Key key, std::function<void()> before = {})
    {
        answers_.push_back({key, std::move(before)});
    }

    const std::vector<SeenBox>& Seen() const { return seen_; }

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box == answered_ || !box->isVisible()) return;
        answered_ = box;
        SeenBox seen;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
        std::sort(seen.buttons.begin(), seen.buttons.end(), [box](const QString& a, const QString& b) {
            return XOf(box, a) < XOf(box, b);
        });
        if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != box && top->isVisible() && top->windowType() == Qt::Window)
                seen.mainWindowDisabled = !top->isEnabled() || QApplication::activeModalWidget() == box;
        seen_.push_back(seen);
        Queued answer{Qt::Key_Return, {}};
        if (!answers_.empty()) {
            answer = std::move(answers_.front());
            answers_.pop_front();
        }
        if (answer.before) answer.before();
        const Qt::Key key = answer.key;
        if (key == Qt::Key_unknown) box->close();
        else QTest::keyClick(box, key);
    }

    static int XOf(QMessageBox* box, const QString& text)
    {
        for (QAbstractButton* button : box->buttons())
            if (button->text() == text) return button->mapTo(box, QPoint(0, 0)).x();
        return 0;
    }

    struct Queued {
        Qt::Key key;
        std::function<void()> before;
    };

    QTimer timer_;
    QMessageBox* answered_ = nullptr;
    std::deque<Queued> answers_;
    std::vector<SeenBox> seen_;
};

}  // namespace quenlark::testing
