// The protocol selector: typed text completes to an item without regard to
// case, and text that names no item leaves no item selected.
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
    QTest::keyClicks(combo->lineEdit(), GetParam().typed);
    EXPECT_EQ(panel.protocol->ItemIndex(), GetParam().index);
    EXPECT_EQ(panel.protocol->Text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, ComboTyping,
    ::testing::Values(
        TypingCase{"prefix_completes", "t", 1, "TCP"},
        TypingCase{"prefix_any_case", "sm", 0, "SMTP"},
        TypingCase{"no_item", "pop3", -1, "pop3"},
        TypingCase{"runs_past_an_item", "tcpx", -1, "TCPx"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComboTyping, CompletedPartIsSelectedSoTheNextKeyReplacesIt)
{
    quenlark::testing::Panel panel;
    auto* edit = static_cast<QComboBox*>(panel.protocol->Handle())->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, "s");
    EXPECT_EQ(edit->selectedText(), "MTP");
}

TEST(ComboTyping, PickingAnItemFromTheListSelectsIt)
{
    quenlark::testing::Panel panel;
    static_cast<QComboBox*>(panel.protocol->Handle())->setCurrentIndex(1);
    EXPECT_EQ(panel.protocol->ItemIndex(), 1);
    EXPECT_EQ(panel.protocol->Text(), "TCP");
}

}  // namespace
