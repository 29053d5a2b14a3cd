#pragma once
#include <QLineEdit>

namespace vcl::qt {

// A one-line field that selects all its text when the focus enters it from
// another control by any way but a left mouse press, and masks its text when
// asked to.
class LineEditWidget : public QLineEdit {
    Q_OBJECT
public:
    explicit LineEditWidget(QWidget* parent);
    // Shows every character as `mask`; a null character shows the text.
    void setMaskCharacter(QChar mask);
    QChar maskCharacter() const { return mask_; }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QChar mask_;
};

}  // namespace vcl::qt
