/*
 * Paints a picture control and turns Qt's mouse events into its MouseDown and MouseUp calls,
 * translating button, modifier keys and position on the way. A release may end at a different
 * picture than the press did.
 */
#include "ImageWidget.h"

#include "../ExtCtrls.h"
#include "PictureDrawing.h"

#include <QMouseEvent>
#include <QPainter>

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
    // On a release, buttons() no longer holds the button that went up, so it is added back:
    // letting go of the left button alone still reports ssLeft.
    const Qt::MouseButtons buttons = event.buttons() | event.button();
    if (buttons & Qt::LeftButton) shift |= ssLeft;
    if (buttons & Qt::RightButton) shift |= ssRight;
    if (buttons & Qt::MiddleButton) shift |= ssMiddle;
    return shift;
}

// The picture control under a point of the screen, if any.
ImageWidget* ImageUnder(QWidget* window, const QPointF& globalPosition)
{
    // childAt() expects window coordinates. The cast gives null both for an empty spot and for a
    // widget of another kind.
    const QPoint local = window->mapFromGlobal(globalPosition.toPoint());
    return qobject_cast<ImageWidget*>(window->childAt(local));
}

}  // namespace

ImageWidget::ImageWidget(TImage& image, QWidget* parent) : QWidget(parent), image_(image)
{
    // Clicking a picture leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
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
    const QPoint at = event->position().toPoint();
    // The result is dropped: it matters to PressAndRelease(), which skips the release after a
    // failed press.
    image_.MouseDown(ButtonOf(*event), ShiftOf(*event), at.x(), at.y());
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    ImageWidget* target = this;
    if (event->button() != Qt::LeftButton) {
        target = ImageUnder(window(), event->globalPosition());
        if (target == nullptr) return;
    }
    // Relative to the target: with its corner at (100, 50), a release at (110, 60) gives (10, 10).
    // A left release outside the control can give negative values.
    const QPoint at = target->mapFromGlobal(event->globalPosition().toPoint());
    target->image_.MouseUp(ButtonOf(*event), ShiftOf(*event), at.x(), at.y());
}

}  // namespace vcl::qt
