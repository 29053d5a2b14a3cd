#pragma once
#include <QLineEdit>

namespace vcl::qt {

// A one-line field that selects all its text when it gets the focus by any
// way but a left mouse press, and masks with '*' when asked to.
class LineEditWidget : public QLineEdit {
    Q_OBJECT
public:
    explicit LineEditWidget(QWidget* parent);
    void setMaskCharacter(QChar mask);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace vcl::qt
