#include "ImageWidget.h"

#include "../../ExtCtrls.h"
#include "../PictureDrawing.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace vcl::qt {

namespace {

TMouseButton ButtonOf(const QMouseEvent& event)
{
    switch (event.button()) {
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    default: return TMouseButton::mbLeft;
    }
}

TShiftState ShiftOf(const QMouseEvent& event)
{
    TShiftState shift = 0;
    const Qt::KeyboardModifiers keys = event.modifiers();
    if (keys & Qt::ShiftModifier) shift |= ssShift;
    if (keys & Qt::AltModifier) shift |= ssAlt;
    if (keys & Qt::ControlModifier) shift |= ssCtrl;
    const Qt::MouseButtons buttons = event.buttons() | event.button();
    if (buttons & Qt::LeftButton) shift |= ssLeft;
    if (buttons & Qt::RightButton) shift |= ssRight;
    if (buttons & Qt::MiddleButton) shift |= ssMiddle;
    return shift;
}

// A press is the left, right or middle button; the side buttons and the
// wheel press nothing.
bool IsPress(const QMouseEvent& event)
{
    const Qt::MouseButton button = event.button();
    return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
}

// The picture control a left press holds the mouse for, until its release.
QPointer<ImageWidget> heldByLeftPress;

// A left release that never came here (it went to a modal box opened by the
// press) ends the hold all the same.
void ForgetAHoldThatEnded(const QMouseEvent& event)
{
    if (!((event.buttons() | event.button()) & Qt::LeftButton)) heldByLeftPress = nullptr;
}

// The picture control under a point of the screen, if any.
ImageWidget* ImageUnder(QWidget* window, const QPointF& globalPosition)
{
    const QPoint local = window->mapFromGlobal(globalPosition.toPoint());
    return qobject_cast<ImageWidget*>(window->childAt(local));
}

}  // namespace

ImageWidget::ImageWidget(TImage& image, QWidget* parent) : QWidget(parent), image_(image)
{
    setFocusPolicy(Qt::NoFocus);
}

bool ImageWidget::partOfReaderGesture() const
{
    return readerPressed_.isValid() && !readerPressed_.hasExpired(kOneGesture);
}

bool ImageWidget::takeReaderPress()
{
    if (pointerPressed_.isValid() && !pointerPressed_.hasExpired(kOneGesture)) return false;
    readerPressed_.start();
    return true;
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setClipRect(rect());
    DrawPictureAt(painter, image_.Picture());
}

void ImageWidget::mousePressEvent(QMouseEvent* event)
{
    // A double click's second press arrives here too (QWidget's default), as
    // one more press: the handlers do not tell it apart.
    if (!IsPress(*event)) return;
    ForgetAHoldThatEnded(*event);
    const bool firstButtonDown = event->buttons() == event->button();
    if (firstButtonDown) heldByLeftPress = nullptr;
    // While any button is down, Qt hands every further press to the widget
    // that got the first one; only a left press holds the mouse, so after a
    // right or middle one the press belongs to the picture under the pointer.
    ImageWidget* target = this;
    if (!firstButtonDown)
        target = heldByLeftPress ? heldByLeftPress.data() : ImageUnder(window(), event->globalPosition());
    if (target == nullptr) return;
    if (target->partOfReaderGesture()) {
        absorbed_ |= event->button();  // Qt hands its release to this widget
        return;
    }
    if (event->button() == Qt::LeftButton) heldByLeftPress = target;
    target->pointerPressed_.start();
    const QPoint at = target->mapFromGlobal(event->globalPosition().toPoint());
    target->image_.MouseDown(ButtonOf(*event), ShiftOf(*event), at.x(), at.y());
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!IsPress(*event)) return;
    ForgetAHoldThatEnded(*event);
    if (absorbed_ & event->button()) {
        absorbed_ &= ~event->button();
        return;
    }
    ImageWidget* target = heldByLeftPress ? heldByLeftPress.data() : this;
    if (event->button() == Qt::LeftButton) {
        heldByLeftPress = nullptr;
    } else if (heldByLeftPress == nullptr) {
        // Nothing holds the mouse: the release goes where the pointer is.
        target = ImageUnder(window(), event->globalPosition());
        if (target == nullptr) return;
    }
    const QPoint at = target->mapFromGlobal(event->globalPosition().toPoint());
    target->image_.MouseUp(ButtonOf(*event), ShiftOf(*event), at.x(), at.y());
}

}  // namespace vcl::qt
