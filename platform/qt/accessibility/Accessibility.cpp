#include "Accessibility.h"

#include "../widgets/FormWidget.h"
#include "../widgets/ImageWidget.h"
#include "../widgets/ListBoxWidget.h"
#include "AccessibleLabel.h"
#include "AccessibleListBox.h"
#include "AccessiblePicture.h"
#include "PasswordText.h"
#include "ReaderNotice.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace vcl::qt {

namespace {

bool Is(const QString& className, const QMetaObject& kind)
{
    return className == QLatin1StringView(kind.className());
}

// Qt asks once for each class of the widget's ancestry, most derived first;
// null leaves the widget to Qt's own interfaces.
QAccessibleInterface* LayerInterface(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    // A top-level window, named by its caption.
    if (Is(className, FormWidget::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (Is(className, ImageWidget::staticMetaObject))
        return new AccessiblePicture(static_cast<ImageWidget*>(widget));
    // A notice a reader speaks as it appears.
    if (Is(className, ReaderNotice::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (Is(className, ListBoxWidget::staticMetaObject))
        return new AccessibleListBox(static_cast<ListBoxWidget*>(widget));
    // The labels of a form; a dialog's labels stay Qt's.
    if (Is(className, QLabel::staticMetaObject) && qobject_cast<FormWidget*>(widget->parentWidget()))
        return new AccessibleLabel(static_cast<QLabel*>(widget));
    return nullptr;
}

}  // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(LayerInterface);
    MaskPasswordTextEvents();
}

}  // namespace vcl::qt
