// The protocol selector: typed text completes to an item without regard to
// case, and text that names no item leaves no item selected. Keys go to the
// combo box, the widget that holds the focus, as Qt delivers them from a
// real keyboard; the combo box passes them on to its line edit itself.
#include "tests/support/Panel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct TypingCase {
    const char* name;
    const char* typed;
    int index;
    const char* text;
};

class ComboTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(ComboTyping, GivesTheIndexAndTextOfTheCompletion)
{
    quenlark::testing::Panel panel;
    auto* combo = static_cast<QComboBox*>(panel.protocol->Handle());
    EXPECT_EQ(panel.protocol->ItemIndex(), 0);
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, GetParam().typed);
    EXPECT_EQ(panel.protocol->ItemIndex(), GetParam().index);
    EXPECT_EQ(panel.protocol->Text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, ComboTyping,
    ::testing::Values(
        TypingCase{"prefix_completes", "t", 1, "TCP"},
        TypingCase{"lower_case_letter", "s", 0, "SMTP"},
        TypingCase{"upper_case_letter", "S", 0, "SMTP"},
        TypingCase{"next_key_replaces_the_completed_part", "sm", 0, "SMTP"},
        TypingCase{"whole_item_typed", "tcp", 1, "TCP"},
        TypingCase{"no_item", "pop3", -1, "pop3"},
        TypingCase{"runs_past_an_item", "tcpx", -1, "TCPx"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComboTyping, CompletedPartIsSelectedSoTheNextKeyReplacesIt)
{
    quenlark::testing::Panel panel;
    auto* combo = static_cast<QComboBox*>(panel.protocol->Handle());
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, "s");
    EXPECT_EQ(combo->lineEdit()->selectedText(), "MTP");
}

TEST(ComboTyping, ADeletionDoesNotCompleteAgain)
{
    quenlark::testing::Panel panel;
    auto* combo = static_cast<QComboBox*>(panel.protocol->Handle());
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, "s");
    QTest::keyClick(combo, Qt::Key_Backspace);  // takes the completed "MTP" away
    EXPECT_EQ(panel.protocol->Text(), "S");
    EXPECT_EQ(panel.protocol->ItemIndex(), -1);
}

TEST(ComboTyping, PickingAnItemFromTheListSelectsIt)
{
    quenlark::testing::Panel panel;
    static_cast<QComboBox*>(panel.protocol->Handle())->setCurrentIndex(1);
    EXPECT_EQ(panel.protocol->ItemIndex(), 1);
    EXPECT_EQ(panel.protocol->Text(), "TCP");
}

}  // namespace
