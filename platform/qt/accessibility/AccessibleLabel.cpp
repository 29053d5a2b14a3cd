/*
 * Presents a label as read-only static text, leaving to Qt whatever it does not answer itself.
 */
#include "AccessibleLabel.h"

#include "../Windowless.h"

#include <QLabel>

namespace vcl::qt {

AccessibleLabel::AccessibleLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

QString AccessibleLabel::text(QAccessible::Text kind) const
{
    // An accessible name set on the widget wins over the caption.
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<const QLabel*>(widget())->text();
    return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleLabel::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    // Worked out at each query, so nothing stale is kept when controls move.
    if (HiddenUnderWindowedControl(*widget())) state.offscreen = true;
    return state;
}

}  // namespace vcl::qt
