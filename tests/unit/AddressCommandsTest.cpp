// Add, Find and Delete over real list boxes and entry fields.
#include "addressbook/AddressCommands.h"
#include "platform/Dialogs.h"
#include "tests/support/Panel.h"

#include <gtest/gtest.h>

namespace {

using namespace quenlark::testing;
using Lines = std::vector<std::string>;

// Gives each test its own panel and records every beep instead of sounding it. The beep handler is
// shared by the whole process, so it is set on construction and taken out on destruction.
class AddressCommands : public ::testing::Test {
protected:
    AddressCommands()
    {
        vcl::SetBeepHandlerForTesting([this](unsigned type) { beeps.push_back(type); });
    }
    // The handler holds a pointer to this fixture; left in place, a later beep would write to a
    // destroyed vector.
    ~AddressCommands() override { vcl::SetBeepHandlerForTesting({}); }

    Panel panel;
    std::vector<unsigned> beeps;
};

TEST_F(AddressCommands, AddAppendsTheWholeTextAndSelectsIt)
{
    panel.Fill({"a", "b"}, 0);
    // The same text is added twice, with an empty one between: nothing is trimmed, and neither
    // duplicates nor empty lines are refused.
    for (const char* text : {" spaced ", "", " spaced "}) {
        panel.entry->SetText(text);
        quenlark::AddAddress(*panel.entry, *panel.addresses);
        EXPECT_EQ(panel.addresses->ItemIndex(), panel.addresses->Items().Count() - 1);
    }
    EXPECT_EQ(ItemsOf(*panel.addresses), (Lines{"a", "b", " spaced ", "", " spaced "}));
    // Adding leaves the entry field as it was, so pressing Add again adds the same text.
    EXPECT_EQ(panel.entry->Text(), " spaced ");
}

TEST_F(AddressCommands, AddToAFullListIsRefusedAndChangesNothing)
{
    panel.Fill({"a"}, 0);
    // Room for one line, already taken by "a", makes the next insertion fail without filling a
    // real list.
    panel.addresses->Items().SetCapacityForTesting(1);
    panel.entry->SetText("b");
    EXPECT_EQ(MessageOf([&] { quenlark::AddAddress(*panel.entry, *panel.addresses); }),
              "Unable to insert a line");
    EXPECT_EQ(ItemsOf(*panel.addresses), Lines{"a"});
    EXPECT_EQ(panel.addresses->ItemIndex(), 0);
}

struct FindCase {
    const char* name;
    Lines items;
    // -1 stands for no selection, here and in selectedAfter.
    int selectedBefore;
    std::string text;
    int selectedAfter;
};

class FindCommand : public AddressCommands, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindCommand, SelectsTheFirstContainingItemAndBeepsOnce)
{
    const FindCase& c = GetParam();
    panel.Fill(c.items, c.selectedBefore);
    panel.entry->SetText(c.text);
    quenlark::FindAddress(*panel.entry, *panel.addresses);
    EXPECT_EQ(panel.addresses->ItemIndex(), c.selectedAfter);
    // One beep of type 0 is expected whether or not an item was found, so the sound does not tell
    // success from failure.
    EXPECT_EQ(beeps, std::vector<unsigned>{0});
    EXPECT_EQ(ItemsOf(*panel.addresses), c.items);
}

// The search runs from item 0 whatever is selected: with "bob@y" typed, "xbob@y" at 0 wins over
// the exact match at 1. Matching is by byte, so \xC1 skips the first Cyrillic item, which holds
// the lower-case \xE1, and finds item 1. Without a match the old selection stays, as 2 does for
// "zzz".
INSTANTIATE_TEST_SUITE_P(
    Cases, FindCommand,
    ::testing::Values(
        FindCase{"first_container_wins_over_exact", {"xbob@y", "bob@y"}, 1, "bob@y", 0},
        FindCase{"case_differs_no_match", {"Bob@Y"}, 0, "bob@y", 0},
        FindCase{"no_match_keeps_selection", {"a", "b", "c"}, 2, "zzz", 2},
        FindCase{"empty_text_finds_nothing", {"a", ""}, 0, "", 0},
        FindCase{"empty_list", {}, -1, "a", -1},
        FindCase{"empty_item_holds_nothing", {"", "ab"}, -1, "b", 1},
        FindCase{"starts_from_zero_again", {"ab", "ab"}, 1, "a", 0},
        FindCase{"cyrillic_bytes", {"\xE0\xE1\xE2", "\xC0\xC1\xC2"}, 0, "\xC1", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddressCommands, DeletePutsTheTextBackAndRemovesTheItem)
{
    panel.Fill({"a", "b", "c"}, 1);
    panel.entry->SetText("old");
    // The selected "b" overwrites "old" in the entry field. Its text has to be read before the
    // item is removed, since afterwards index 1 is "c".
    quenlark::DeleteAddress(*panel.entry, *panel.addresses);
    EXPECT_EQ(panel.entry->Text(), "b");
    EXPECT_EQ(ItemsOf(*panel.addresses), (Lines{"a", "c"}));
    EXPECT_EQ(panel.addresses->ItemIndex(), -1);  // the removed item took the selection with it
}

TEST_F(AddressCommands, DeleteWithNothingSelectedFailsAndChangesNothing)
{
    // An empty list and a filled one without a selection both have index -1, and must fail alike.
    for (const Lines& items : {Lines{}, Lines{"a", "b"}}) {
        Panel fresh;
        fresh.Fill(items, -1);
        fresh.entry->SetText("keep");
        EXPECT_EQ(MessageOf([&] { quenlark::DeleteAddress(*fresh.entry, *fresh.addresses); }),
                  "List index out of bounds (-1)");
        // The failure must come before the entry field is written, or the user's text would be
        // lost.
        EXPECT_EQ(fresh.entry->Text(), "keep");
        EXPECT_EQ(ItemsOf(*fresh.addresses), items);
    }
}

TEST_F(AddressCommands, DeleteOfTheOnlyItemThenDeleteAgainFails)
{
    panel.Fill({"only"}, 0);
    quenlark::DeleteAddress(*panel.entry, *panel.addresses);
    EXPECT_EQ(panel.entry->Text(), "only");
    EXPECT_EQ(panel.addresses->Items().Count(), 0);
    // The first deletion left no selection, so the second asks for index -1 and fails.
    EXPECT_EQ(MessageOf([&] { quenlark::DeleteAddress(*panel.entry, *panel.addresses); }),
              "List index out of bounds (-1)");
}

TEST_F(AddressCommands, DeleteThenAddMovesTheAddressToTheEnd)
{
    panel.Fill({"a", "b", "c"}, 0);
    quenlark::DeleteAddress(*panel.entry, *panel.addresses);
    // Edits the address that the deletion put into the field: "a" becomes "a!", which is then
    // added after "b" and "c" at index 2.
    panel.entry->SetText(panel.entry->Text() + "!");
    quenlark::AddAddress(*panel.entry, *panel.addresses);
    EXPECT_EQ(ItemsOf(*panel.addresses), (Lines{"b", "c", "a!"}));
    EXPECT_EQ(panel.addresses->ItemIndex(), 2);
}

TEST_F(AddressCommands, DeletingAnItemAboveTheSelectionKeepsTheSameAddressSelected)
{
    panel.Fill({"a", "b", "c"}, 2);
    // Deletes through the list itself, not the command. The selection follows the address: "c"
    // moves from index 2 to 1.
    panel.addresses->Items().Delete(0);
    EXPECT_EQ(panel.addresses->ItemIndex(), 1);
}

}  // namespace
