#pragma once
// A form's label to a screen reader: its caption, and not showing where a
// windowed control covers it.
#include <QAccessibleWidget>

class QLabel;

namespace vcl::qt {

class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(QLabel* label);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
};

}  // namespace vcl::qt
