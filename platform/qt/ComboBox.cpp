/*
 * Carries the program's Windows-1251 items and text to and from a ComboBoxWidget, which does the
 * completion. The control keeps no copy of them, so the index and text are read from the widget at
 * each call.
 */
#include "../StdCtrls.h"

#include "../Form.h"
#include "Codec.h"
#include "widgets/ComboBoxWidget.h"

#include <QLineEdit>

namespace vcl {

TComboBox::TComboBox(TForm& owner, std::string name, const TRect& bounds)
    : TWinControl(new qt::ComboBoxWidget(owner.Handle()), std::move(name), bounds),
      combo_(static_cast<qt::ComboBoxWidget*>(Handle()))
{
}

void TComboBox::SetItems(const std::vector<std::string>& items)
{
    combo_->clear();
    for (const std::string& item : items) combo_->addItem(qt::FromAnsi(item));
    // Qt selects the first item added to an empty box; -1 undoes that, so a new list starts with
    // nothing selected.
    combo_->setCurrentIndex(-1);
}

int TComboBox::ItemIndex() const { return combo_->currentIndex(); }

void TComboBox::SetItemIndex(int index)
{
    combo_->setCurrentIndex(index);
    // A text wider than the field shows its beginning, not its end.
    if (QLineEdit* edit = combo_->lineEdit(); edit && !edit->hasFocus()) edit->setCursorPosition(0);
}

std::string TComboBox::Text() const { return qt::ToAnsi(combo_->currentText()); }

void TComboBox::SetDropDownCount(int rows) { combo_->setMaxVisibleItems(rows); }

}  // namespace vcl
