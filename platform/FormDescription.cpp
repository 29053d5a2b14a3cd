/*
 * Turns rows of a control table into live controls on a form. The type of the reference a row
 * fills selects one of the Create overloads, which refuses properties that do not fit, has the
 * form make the control, stores the pointer and applies the rest of the row. The form keeps
 * ownership, so the filled references are valid only while it lives. Tab orders are only recorded
 * on the controls here; chaining them is left to the form's ApplyTabOrder.
 */
#include "FormDescription.h"

#include <stdexcept>

namespace vcl {

namespace {

[[noreturn]] void Refuse(const TControlRow& row, const char* property)
{
    // The std::string around the first literal is needed: two plain char pointers cannot be joined
    // with +.
    throw std::logic_error(std::string("The description of ") + row.name + " gives it " +
                           property + ", which its kind does not have");
}

// The row's property of the kind `Own`; nullptr when the row gives none.
template <class Own>
const Own* KindProperty(const TControlRow& row)
{
    // An empty variant means the row left the property out, which is allowed; a value of another
    // kind is a mistake and throws.
    if (std::holds_alternative<std::monostate>(row.kindProperty)) return nullptr;
    if (const Own* own = std::get_if<Own>(&row.kindProperty)) return own;
    Refuse(row, "the property of another kind");
}

void ApplyAccessibleName(TControl& control, const TControlRow& row)
{
    if (row.accessibleName) control.SetAccessibleName(row.accessibleName);
}

// Pictures and labels have no window: no background, frame or tab stop.
void ExpectWindowless(const TControlRow& row)
{
    if (row.background) Refuse(row, "a background");
    if (row.border != TBorder::Own) Refuse(row, "a border");
    if (row.tabOrder) Refuse(row, "a tab order");
}

void ApplyWindowed(TWinControl& control, const TControlRow& row)
{
    if (row.background) control.SetColor(*row.background);
    if (row.font) control.SetFont(*row.font);
    if (row.tabOrder) control.SetTabOrder(*row.tabOrder);
    ApplyAccessibleName(control, row);
}

template <class BorderedControl>
void ApplyBorder(BorderedControl& control, const TControlRow& row)
{
    // Own makes no call, so the control keeps the frame it was made with; Sunken passes true and
    // Borderless false.
    if (row.border != TBorder::Own) control.SetBorder(row.border == TBorder::Sunken);
}

void Create(TForm& form, const TControlRow& row, TImage*& reference)
{
    ExpectWindowless(row);
    if (row.font) Refuse(row, "a font");
    reference = form.Create<TImage>(row.name, row.bounds);
    // A property of the wrong kind is found only here, when the form already owns the image and
    // the reference is set.
    if (const auto* picture = KindProperty<Picture>(row))
        reference->Picture().LoadFromResource(picture->resource);
    ApplyAccessibleName(*reference, row);
}

void Create(TForm& form, const TControlRow& row, TLabel*& reference)
{
    ExpectWindowless(row);
    if (!row.font) Refuse(row, "no font");
    // Read before the label is made, so a wrong property throws with no label created. A row
    // without a caption gives an empty text.
    const auto* caption = KindProperty<Caption>(row);
    reference = form.Create<TLabel>(row.name, row.bounds, caption ? caption->text : "", *row.font);
    ApplyAccessibleName(*reference, row);
}

void Create(TForm& form, const TControlRow& row, TEdit*& reference)
{
    // A one-line field's own frame is the sunken border, and it has no other.
    if (row.border == TBorder::Borderless) Refuse(row, "no border");
    // Sunken needs no call, being the frame the field already has.
    reference = form.Create<TEdit>(row.name, row.bounds);
    ApplyWindowed(*reference, row);
    if (const auto* mask = KindProperty<PasswordChar>(row)) reference->SetPasswordChar(mask->mask);
}

void Create(TForm& form, const TControlRow& row, TListBox*& reference)
{
    reference = form.Create<TListBox>(row.name, row.bounds);
    ApplyWindowed(*reference, row);
    ApplyBorder(*reference, row);
    if (const auto* height = KindProperty<RowHeight>(row)) reference->SetRowHeight(height->pixels);
}

void Create(TForm& form, const TControlRow& row, TRichEdit*& reference)
{
    reference = form.Create<TRichEdit>(row.name, row.bounds);
    ApplyWindowed(*reference, row);
    ApplyBorder(*reference, row);
    if (const auto* text = KindProperty<Text>(row)) reference->SetText(text->lines);
}

void Create(TForm& form, const TControlRow& row, TComboBox*& reference)
{
    if (row.border != TBorder::Own) Refuse(row, "a border other than its own frame");
    reference = form.Create<TComboBox>(row.name, row.bounds);
    ApplyWindowed(*reference, row);
    if (const auto* items = KindProperty<Items>(row)) {
        reference->SetItems(items->items);
        reference->SetDropDownCount(items->dropDownCount);
    }
}

}  // namespace

void CreateControls(TForm& form, std::initializer_list<TControlRow> rows)
{
    // A throw stops the loop, but controls from earlier rows stay in the form.
    for (const TControlRow& row : rows)
        std::visit([&](auto* reference) { Create(form, row, *reference); }, row.control.Get());
}

}  // namespace vcl
