#pragma once
// Answers the modal boxes a test expects, the way a person would: it waits
// for the box, notes what it shows, and presses a key on it.
#include "platform/qt/dialogs/MessageDialogWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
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
    // The standard message dialog only: where its text stands, the height of
    // one of its lines, and the width of its screen.
    QRect textRect;
    int lineHeight = 0;
    int screenWidth = 0;

    int TextLines() const { return lineHeight > 0 ? textRect.height() / lineHeight : 0; }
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
    // through its close box instead. `before` runs just before the key,
    // `after` right after it, while the box's loop has not yet returned.
    void Answer(Qt::Key key, std::function<void()> before = {}, std::function<void()> after = {})
    {
        answers_.push_back({key, std::move(before), std::move(after)});
    }

    // Presses nothing on the next box: `instead` runs while it is open.
    void LeaveOpen(std::function<void()> instead)
    {
        answers_.push_back({Qt::Key_unknown, std::move(instead), {}, false});
    }

    const std::vector<SeenBox>& Seen() const { return seen_; }

private:
    void Poll()
    {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr || box == answered_ || !box->isVisible()) return;
        SeenBox seen;
        auto* dialog = dynamic_cast<vcl::qt::MessageDialogWindow*>(box);
        if (dialog == nullptr) return;
        seen = Describe(*dialog);
        answered_ = box;
        seen.title = box->windowTitle();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != box && top->isVisible() && top->windowType() == Qt::Window)
                seen.mainWindowDisabled = !top->isEnabled() || QApplication::activeModalWidget() == box;
        seen_.push_back(seen);
        Queued answer{Qt::Key_Return, {}, {}, true};
        if (!answers_.empty()) {
            answer = std::move(answers_.front());
            answers_.pop_front();
        }
        if (answer.before) answer.before();
        if (!answer.press) return;
        const Qt::Key key = answer.key;
        if (key == Qt::Key_unknown) box->close();
        else QTest::keyClick(box, key);
        if (answer.after) answer.after();
    }

    static SeenBox Describe(vcl::qt::MessageDialogWindow& dialog)
    {
        SeenBox seen;
        seen.text = dialog.Text();
        seen.icon = dialog.Icon();
        std::vector<QPushButton*> buttons = dialog.Buttons();
        std::sort(buttons.begin(), buttons.end(), [&dialog](QPushButton* a, QPushButton* b) {
            return a->mapTo(&dialog, QPoint(0, 0)).x() < b->mapTo(&dialog, QPoint(0, 0)).x();
        });
        for (QPushButton* button : buttons) {
            seen.buttons << button->text();
            if (button->isDefault()) seen.defaultButton = button->text();
        }
        seen.textRect = dialog.TextRect();
        seen.lineHeight = QFontMetrics(QApplication::font("QMessageBox")).lineSpacing();
        seen.screenWidth = dialog.screen()->geometry().width();
        return seen;
    }

    struct Queued {
        Qt::Key key;
        std::function<void()> before;
        std::function<void()> after;
        bool press = true;
    };

    QTimer timer_;
    // A box may be built where the last one stood: a guarded pointer forgets it.
    QPointer<QWidget> answered_;
    std::deque<Queued> answers_;
    std::vector<SeenBox> seen_;
};

}  // namespace quenlark::testing
