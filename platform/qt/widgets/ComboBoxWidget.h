#pragma once
#include <QComboBox>

namespace vcl::qt {

// An editable drop-down whose typed text completes to the first item it
// begins, without regard to case, and selects that item; text that names no
// item leaves no item selected.
class ComboBoxWidget : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBoxWidget(QWidget* parent);

protected:
    // The combo box itself holds the keyboard focus and hands keys and input
    // method text to its line edit directly, past any event filter there: a
    // typed character can only be recognised here.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void textTyped(const QString& text);
    void selectKeepingText(int index, const QString& text);

    bool characterTyped_ = false;  // the edit comes from a typed character, not a deletion
};

}  // namespace vcl::qt
