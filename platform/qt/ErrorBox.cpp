#include "ErrorBox.h"

#include "Codec.h"
#include "DialogOwner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QWidget>

namespace vcl::qt {

namespace {

// Ctrl+C in a message box copies its title, text and button, framed by
// dashed lines, as the system's message box does.
class CopiesItsText : public QObject {
public:
    explicit CopiesItsText(QMessageBox& box) : box_(box) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return false;
        const QString rule = QStringLiteral("---------------------------\n");
        QString buttons;
        for (QAbstractButton* button : box_.buttons()) buttons += button->text().remove(u'&') + QStringLiteral("   ");
        QGuiApplication::clipboard()->setText(rule + box_.windowTitle() + u'\n' + rule + box_.text() + u'\n' +
                                              rule + buttons + u'\n' + rule);
        return true;
    }

private:
    QMessageBox& box_;
};

void ShowBox(QMessageBox::Icon icon, const std::string& title, const std::string& text)
{
    // A held mouse capture would keep the box from getting the mouse.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    QMessageBox box(icon, FromAnsi(title), FromAnsi(text), QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    CopiesItsText copier(box);
    box.installEventFilter(&copier);
    BelongToMainWindow(box);
    // A loop of its own rather than exec(), which ends when the box is
    // hidden: on Wayland the box may be shown anew while it waits.
    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    box.show();
    loop.exec(QEventLoop::DialogExec);
}

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& text)
{
    ShowBox(QMessageBox::Critical, title, text);
}

void ShowWarningBox(const std::string& title, const std::string& text)
{
    ShowBox(QMessageBox::Warning, title, text);
}

}  // namespace vcl::qt
