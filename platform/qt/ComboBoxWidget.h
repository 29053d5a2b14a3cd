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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textTyped(const QString& text);
    void selectKeepingText(int index, const QString& text);

    bool characterTyped_ = false;  // the edit comes from a printable key, not a deletion
};

}  // namespace vcl::qt
