/*
 * Works out from sibling geometry whether one windowed control covers a picture or label
 * completely.
 */
#include "Windowless.h"

#include "widgets/ImageWidget.h"

#include <QLabel>
#include <QWidget>

namespace vcl::qt {

namespace {

bool IsWindowless(const QObject& control)
{
    return qobject_cast<const ImageWidget*>(&control) || qobject_cast<const QLabel*>(&control);
}

}  // namespace

bool HiddenUnderWindowedControl(const QWidget& windowless)
{
    const QWidget* form = windowless.parentWidget();
    if (form == nullptr) return false;
    const QRect area = windowless.geometry();
    for (const QObject* sibling : form->children()) {
        const auto* control = qobject_cast<const QWidget*>(sibling);
        if (control == nullptr || IsWindowless(*control) || control->isHidden()) continue;
        // Both rectangles are in the parent's coordinates, so they compare directly. Partial cover
        // does not count, nor do two controls that cover the area only together.
        if (control->geometry().contains(area)) return true;
    }
    return false;
}

}  // namespace vcl::qt
