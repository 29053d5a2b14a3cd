#include "ErrorBox.h"

#include "Codec.h"
#include "DialogOwner.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QWidget>

namespace vcl::qt {

namespace {

void ShowBox(QMessageBox::Icon icon, const std::string& title, const std::string& text)
{
    // A held mouse capture would keep the box from getting the mouse.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    QMessageBox box(icon, FromAnsi(title), FromAnsi(text), QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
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
