#include "../StdCtrls.h"

#include "../Form.h"
#include "widgets/ListBoxWidget.h"

namespace vcl {

TListBox::TListBox(TForm& owner, std::string name, const TRect& bounds)
    : TWinControl(new qt::ListBoxWidget(items_, owner.Handle()), std::move(name), bounds),
      list_(static_cast<qt::ListBoxWidget*>(Handle()))
{
    items_.SetListener(list_);
}

TListBox::~TListBox() { items_.SetListener(nullptr); }

int TListBox::ItemIndex() const { return list_->selectedRow(); }

// Selecting the selected row again still scrolls it into view, and a
// reader hears it again: Find with the same text finds the same row.
void TListBox::SetItemIndex(int index) { list_->selectRow(index); }

void TListBox::SetBorder(bool sunken)
{
    list_->setFrameStyle(sunken ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
}

void TListBox::SetRowHeight(int pixels) { list_->setRowHeight(pixels); }

}  // namespace vcl
