// A form described as rows: a row that gives a control a property its kind
// does not have is refused when the form is built, never quietly dropped.
#include "platform/FormDescription.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The references the rows fill, one of each kind.
struct Targets {
    // The type of the pointer a row names tells which kind of control it describes.
    vcl::TImage* image = nullptr;
    vcl::TLabel* label = nullptr;
    vcl::TEdit* edit = nullptr;
    vcl::TListBox* list = nullptr;
    vcl::TComboBox* combo = nullptr;
};

// Ordinary bounds and font shared by the rows, so that a row is refused for its one mistake and
// not for these. The lambdas can use them without a capture because they live at namespace scope.
const vcl::TRect kBounds{0, 0, 40, 19};
const vcl::TFont kFont{"Tahoma", 11};

struct MistakeCase {
    const char* name;
    // A plain function pointer, which a lambda converts to only while it captures nothing. The row
    // is built inside the running test, from that test's own Targets, so what it refers to is
    // still alive when the form is built.
    vcl::TControlRow (*row)(Targets&);
    const char* message;
};

class Mistake : public ::testing::TestWithParam<MistakeCase> {};

TEST_P(Mistake, IsRefusedWithTheControlsNameAndTheProperty)
{
    vcl::TForm form;
    Targets targets;
    try {
        vcl::CreateControls(form, {GetParam().row(targets)});
        // Reached only when nothing was thrown; without it a row wrongly accepted would pass the
        // test unnoticed.
        ADD_FAILURE() << "the row was taken";
    } catch (const std::logic_error& error) {
        // The whole text is compared, so the message must name the control, the property and the
        // reason exactly. An exception of a type not derived from std::logic_error is not caught
        // here and fails the test.
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Mistake,
    ::testing::Values(
        MistakeCase{"picture_with_a_background",
                    [](Targets& t) -> vcl::TControlRow {
                        // No font is given, which is right for a picture: the next case shows that
                        // it may not have one.
                        return {.control = t.image, .name = "Pic", .bounds = kBounds, .background = vcl::clRed};
                    },
                    "The description of Pic gives it a background, which its kind does not have"},
        MistakeCase{"picture_with_a_font",
                    [](Targets& t) -> vcl::TControlRow {
                        return {.control = t.image, .name = "Pic", .bounds = kBounds, .font = kFont};
                    },
                    "The description of Pic gives it a font, which its kind does not have"},
        MistakeCase{"label_with_a_tab_order",
                    [](Targets& t) -> vcl::TControlRow {
                        // The font is there because a label needs one, leaving the tab order as
                        // the only mistake. Zero is a real tab order, so the check must tell a
                        // given 0 from none given.
                        return {.control = t.label, .name = "Lbl", .bounds = kBounds, .font = kFont, .tabOrder = 0};
                    },
                    "The description of Lbl gives it a tab order, which its kind does not have"},
        MistakeCase{"label_without_a_font",
                    [](Targets& t) -> vcl::TControlRow {
                        // The reverse mistake: a property is left out that the kind must have. It
                        // is reported in the same sentence, with "no font" as the property.
                        return {.control = t.label, .name = "Lbl", .bounds = kBounds};
                    },
                    "The description of Lbl gives it no font, which its kind does not have"},
        MistakeCase{"one_line_field_without_a_border",
                    [](Targets& t) -> vcl::TControlRow {
                        // A border can be wrong by its value: the one-line field refuses
                        // Borderless, while the combo box below refuses Sunken.
                        return {.control = t.edit, .name = "Ed", .bounds = kBounds, .border = vcl::TBorder::Borderless};
                    },
                    "The description of Ed gives it no border, which its kind does not have"},
        MistakeCase{"one_line_field_with_a_list_boxs_row_height",
                    [](Targets& t) -> vcl::TControlRow {
                        // kindProperty can hold properties of different kinds, such as RowHeight
                        // or Caption, so the check goes by which one is held, not by whether it is
                        // set. The message does not say which it was.
                        return {.control = t.edit, .name = "Ed", .bounds = kBounds, .kindProperty = vcl::RowHeight{11}};
                    },
                    "The description of Ed gives it the property of another kind, which its kind does not have"},
        MistakeCase{"list_box_with_a_caption",
                    [](Targets& t) -> vcl::TControlRow {
                        return {.control = t.list, .name = "Lst", .bounds = kBounds, .kindProperty = vcl::Caption{"x"}};
                    },
                    "The description of Lst gives it the property of another kind, which its kind does not have"},
        MistakeCase{"combo_box_with_a_sunken_border",
                    [](Targets& t) -> vcl::TControlRow {
                        // The combo box draws its own frame, so asking for a sunken border is
                        // refused with a wording of its own.
                        return {.control = t.combo, .name = "Cb", .bounds = kBounds, .border = vcl::TBorder::Sunken};
                    },
                    "The description of Cb gives it a border other than its own frame, which its kind does not have"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
