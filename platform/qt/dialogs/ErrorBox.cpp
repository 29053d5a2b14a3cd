#include "ErrorBox.h"

#include "../Codec.h"
#include "DialogOwner.h"
#include "MessageDialogWindow.h"

#include <QApplication>
#include <QWidget>

namespace vcl::qt {

namespace {

constexpr int kOk = 1;

// The message dialog with one button, OK, which Return, Escape and the close
// box all give.
void ShowBox(QMessageBox::Icon icon, const std::string& title, const std::string& text)
{
    // A held mouse capture would keep the box from getting the mouse.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    MessageDialogWindow box(icon, FromAnsi(title), FromAnsi(text), {{QStringLiteral("OK"), kOk}}, kOk,
                            QApplication::activeWindow());
    BelongToMainWindow(box);
    box.Ask(kOk);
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
