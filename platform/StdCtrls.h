#pragma once
// The standard controls: one-line edit, list box, combo box and label.
#include "Controls.h"
#include "Strings.h"

#include <string>
#include <vector>

namespace vcl {

namespace qt {
class LineEditWidget;
class ListBoxWidget;
class ComboBoxWidget;
}  // namespace qt

class TEdit : public TWinControl {
public:
    TEdit(TForm& owner, std::string name, const TRect& bounds);
    std::string Text() const;
    void SetText(const std::string& text);
    // Shows every character as `mask` (0 shows the text itself).
    void SetPasswordChar(char mask);

private:
    qt::LineEditWidget* edit_;
};

namespace detail {
// Holds a list box's items so that they exist before its view is built.
struct ItemsHolder {
    TStrings items_;
};
}  // namespace detail

class TListBox : private detail::ItemsHolder, public TWinControl {
public:
    TListBox(TForm& owner, std::string name, const TRect& bounds);
    ~TListBox() override;
    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    // -1 when nothing is selected.
    int ItemIndex() const;
    // Selects the item and scrolls it into view; -1, or an index that names
    // no item, clears the selection.
    void SetItemIndex(int index);
    void SetBorder(bool sunken);
    void SetRowHeight(int pixels);

private:
    qt::ListBoxWidget* list_;
};

class TComboBox : public TWinControl {
public:
    TComboBox(TForm& owner, std::string name, const TRect& bounds);
    void SetItems(const std::vector<std::string>& items);
    // -1 when the text names no item.
    int ItemIndex() const;
    void SetItemIndex(int index);
    std::string Text() const;
    void SetDropDownCount(int rows);

private:
    qt::ComboBoxWidget* combo_;
};

class TLabel : public TControl {
public:
    // The caption is drawn in `font` over whatever lies beneath.
    TLabel(TForm& owner, std::string name, const TRect& bounds, const std::string& caption,
           const TFont& font);
};

}  // namespace vcl
