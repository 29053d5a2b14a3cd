#include "ErrorBox.h"

#include "Codec.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace vcl::qt {

void ShowErrorBox(const std::string& title, const std::string& text)
{
    // A held mouse capture would keep the box from getting the mouse.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    QMessageBox box(QMessageBox::Critical, FromAnsi(title), FromAnsi(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace vcl::qt
