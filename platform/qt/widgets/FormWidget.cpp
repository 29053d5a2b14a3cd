#include "FormWidget.h"

#include "../../Form.h"
#include "../x11/X11Window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMetaObject>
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

void FormWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && dialogFrame_)
        QMetaObject::invokeMethod(this, &FormWidget::keepNormalState, Qt::QueuedConnection);
}

void FormWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (dialogFrame_) QMetaObject::invokeMethod(this, &FormWidget::keepFixedSize, Qt::QueuedConnection);
}

bool FormWidget::inNormalStateAtItsSize() const
{
    return size() == minimumSize() && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

void FormWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Qt delivers a new size before the place that came with it, so a
    // maximising move is never taken for the window's own place.
    if (!dialogFrame_ || !inNormalStateAtItsSize()) return;
    if (returningToNormalPlace_ && normalPlace_ && geometry().topLeft() != *normalPlace_) {
        returnToNormalPlace();
        return;
    }
    returningToNormalPlace_ = false;
    normalPlace_ = geometry().topLeft();
}

// By the client area: the frame's margins Qt knows may still be those of the
// maximised state.
void FormWidget::returnToNormalPlace() { setGeometry(QRect(*normalPlace_, minimumSize())); }

// Window managers offer fullscreen and maximising whatever the frame's hints
// say; the window takes neither. The window manager gives the window back
// its place and size with the normal state.
void FormWidget::keepNormalState()
{
    const Qt::WindowStates refused = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!(windowState() & refused)) return;
    returningToNormalPlace_ = true;
    if (windowHandle() && AskForTheNormalState(*windowHandle())) return;
    setWindowState(windowState() & ~refused);
}

// Some window managers resize a window against its size hints, or maximise
// it in one direction only; the window asks for the normal state and, in
// it, for its own size and place back (a window manager that maximises
// without saying so moves the frame to the screen's edge).
void FormWidget::keepFixedSize()
{
    if (!isWindow() || minimumSize() != maximumSize() || size() == minimumSize()) return;
    returningToNormalPlace_ = true;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;  // keepNormalState's
    if (windowHandle() && IsMaximisedOrFullscreen(*windowHandle())) {
        AskForTheNormalState(*windowHandle());
        return;
    }
    if (normalPlace_) returnToNormalPlace();
    else resize(minimumSize());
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
