#pragma once
// A form's controls described as a table, one row per control: the form's
// reference the control fills (whose type is the control's kind), its name,
// rectangle, look, tab order, accessible name, and the one property that
// only its kind has. Creating the rows creates the controls in row order,
// which is also the stacking order of those without a window of their own.
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Form.h"
#include "StdCtrls.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vcl {

// The frame of a windowed control. Own is the one its kind is made with: a
// sunken 3-D border for a one-line field, the standard frame for a combo
// box; pictures and labels have none.
enum class TBorder { Own,
                     Sunken,
                     Borderless };

// The properties that only one kind has.
struct Picture {  // TImage: its first picture, from the program's resources
    const char* resource;
};
struct Caption {  // TLabel
    const char* text;
};
struct Text {  // TRichEdit: its first text, lines separated by CR LF
    const char* lines;
};
struct PasswordChar {  // TEdit: every character is shown as this one
    char mask;
};
struct RowHeight {  // TListBox
    int pixels;
};
struct Items {  // TComboBox: its items, and the rows its list has room for
    std::vector<std::string> items;
    int dropDownCount;
};
using TKindProperty = std::variant<std::monostate, Picture, Caption, Text, PasswordChar, RowHeight, Items>;

// The form's reference that a row's control fills.
class TControlSlot {
public:
    template <class Control>
    TControlSlot(Control*& reference) : reference_(&reference) {}

    using Reference =
        std::variant<TImage**, TLabel**, TEdit**, TListBox**, TRichEdit**, TComboBox**>;
    const Reference& Get() const { return reference_; }

private:
    Reference reference_;
};

// One control. {} leaves a property out; a row that gives a control a
// property its kind does not have is a mistake in the description, and
// creating it throws std::logic_error.
struct TControlRow {
    TControlSlot control;
    const char* name;
    TRect bounds;
    std::optional<TColor> background = {};  // windowed controls
    std::optional<TFont> font = {};         // windowed controls and labels (which need one)
    TBorder border = TBorder::Own;          // windowed controls
    std::optional<int> tabOrder = {};       // windowed controls
    const char* accessibleName = nullptr;   // what a screen reader says for it
    TKindProperty kindProperty = {};
};

// Creates the controls in row order, each with the properties of its row.
void CreateControls(TForm& form, std::initializer_list<TControlRow> rows);

}  // namespace vcl
