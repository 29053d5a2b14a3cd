#include "ReaderLabel.h"

#include <QLabel>
#include <QWidget>

namespace vcl::qt {

namespace {

QLabel* LabelOf(QWidget& control)
{
    for (QLabel* label : control.parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == &control && label->isHidden()) return label;
    return nullptr;
}

}  // namespace

void SetReaderLabel(QWidget& control, const QString& name)
{
    if (control.parentWidget() == nullptr) return;
    QLabel* label = LabelOf(control);
    if (label == nullptr) {
        // Hidden, it paints nothing and takes no input; Qt still names the
        // box by it.
        label = new QLabel(control.parentWidget());
        label->hide();
        label->setBuddy(&control);
    }
    label->setText(name);
}

}  // namespace vcl::qt
