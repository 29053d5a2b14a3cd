/*
 * Presents an image control to a reader as a button or a plain graphic, decided anew at each call
 * by whether the image answers the mouse. The role, the action list and doAction all go through
 * isButton, so they agree at any one moment. A press is queued to the widget and not run inside
 * the client's call.
 */
#include "AccessiblePicture.h"

#include "../../ExtCtrls.h"
#include "../Windowless.h"
#include "../dialogs/ModalInput.h"
#include "../widgets/ImageWidget.h"

namespace vcl::qt {

AccessiblePicture::AccessiblePicture(ImageWidget* picture)
    : QAccessibleWidget(picture, QAccessible::Graphic)
{
}

ImageWidget* AccessiblePicture::picture() const { return static_cast<ImageWidget*>(widget()); }

bool AccessiblePicture::isButton() const { return picture()->image().AnswersTheMouse(); }

QAccessible::Role AccessiblePicture::role() const
{
    return isButton() ? QAccessible::Button : QAccessible::Graphic;
}

QAccessible::State AccessiblePicture::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (HiddenUnderWindowedControl(*picture())) state.offscreen = true;
    return state;
}

QStringList AccessiblePicture::actionNames() const
{
    return isButton() ? QStringList{pressAction()} : QStringList{};
}

void AccessiblePicture::doAction(const QString& action)
{
    if (action != pressAction() || !isButton()) return;
    ImageWidget* target = picture();
    // Bound to the widget: a press still queued when it goes is dropped.
    QMetaObject::invokeMethod(
        target,
        [target] {
            // Checked when the press runs, not when it was asked for: a modal dialog may have
            // opened or the control been disabled in between.
            if (TakesInput(*target) && target->takeReaderPress()) target->image().PressAndRelease();
        },
        Qt::QueuedConnection);
}

QStringList AccessiblePicture::keyBindingsForAction(const QString&) const { return {}; }

}  // namespace vcl::qt
