#include "FormWidget.h"

#include "../Form.h"
#include "X11Window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QWindow>

namespace vcl::qt {

FormWidget::FormWidget(TForm& form) : QWidget(nullptr), form_(form)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    // The window is not hidden here: when the close ends the program, the
    // shutdown after the loop hides and destroys it.
    form_.CloseRequested();
    event->ignore();
}

void FormWidget::setDialogFrame(int clientWidth, int clientHeight)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(clientWidth, clientHeight);
    dialogFrame_ = true;
}

void FormWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The native window exists now and is not yet mapped, so the window
    // manager reads the frame's hints as it takes the window on. Qt writes its
    // own (which always offer resizing) whenever it creates the native window.
    if (dialogFrame_ && windowHandle()) WriteDialogFrameHints(*windowHandle());
    if (!shownOnce_ && windowHandle() && QGuiApplication::platformName() == QLatin1String("wayland"))
        windowHandle()->installEventFilter(this);
    if (!shownOnce_ && firstFocus_) firstFocus_->setFocus(Qt::ActiveWindowFocusReason);
    shownOnce_ = true;
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Where Qt draws the frame itself on Wayland, the window's first paint
    // with the frame leaves the controls that scroll (the lists, the message
    // field) unpainted, and the desktop shows through them until they change:
    // every control paints again whenever the window is exposed.
    if (watched == windowHandle() && event->type() == QEvent::Expose)
        for (QWidget* child : findChildren<QWidget*>()) child->update();
    return false;
}

}  // namespace vcl::qt
