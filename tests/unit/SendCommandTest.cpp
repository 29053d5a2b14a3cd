// The Send command with a scripted answer: what it logs, what it selects, and
// what it asks.
#include "sending/SendCommand.h"
#include "platform/Application.h"
#include "tests/support/Panel.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace quenlark::testing;
using Lines = std::vector<std::string>;

// Drives quenlark::SendCommand with the controls of a Panel and a dialog that answers by script,
// then reads back the log, the selection and the question. Each test fills the panel first, since
// the command takes its start element from the selected address, and then calls Send. Together the
// tests fix the order of the steps: question, connect line, change of selection, disconnect line,
// with waiting input let in between the two lines. vcl::Application is dereferenced here, so it
// must exist before a test runs.
void Send(Panel& panel, vcl::TMessageDialogs& dialogs)
{
    quenlark::SendCommand({*panel.protocol, *panel.addresses, *panel.log, *panel.host}, dialogs,
                          *vcl::Application);
}

// Each case starts with element 2 of three selected, so a selectedAfter of 2 means the selection
// stayed and 0 means it went back to the top. A protocol of -1 stands for no chosen item.
struct OutcomeCase {
    const char* name;
    int answer;
    int protocol;
    Lines log;
    int selectedAfter;
};

class SendOutcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(SendOutcome, LogsAndSelectsByAnswerAndProtocol)
{
    const OutcomeCase& c = GetParam();
    Panel panel;
    panel.Fill({"a@x", "b@x", "c@x"}, 2);
    panel.protocol->SetItemIndex(c.protocol);
    // The blanks show that the host is logged untrimmed. The fixed text ends in "host" without a
    // blank, so the leading one here is what separates the two in "Connected to host mail.local ".
    panel.host->SetText(" mail.local ");
    ScriptedDialogs dialogs(c.answer);
    Send(panel, dialogs);
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(ItemsOf(*panel.log), c.log);
    EXPECT_EQ(panel.addresses->ItemIndex(), c.selectedAfter);
    EXPECT_EQ(ItemsOf(*panel.addresses), (Lines{"a@x", "b@x", "c@x"}));
}

// The disconnect line reads "from" for protocol 0 and "to" for protocol 1 and for no item; the
// connect line is the same for all of them.
const Lines kSmtpLines{"Connected to host mail.local ", "Disconnected from host mail.local "};
const Lines kOtherLines{"Connected to host mail.local ", "Disconnected to host mail.local "};

INSTANTIATE_TEST_SUITE_P(
    Answers, SendOutcome,
    ::testing::Values(
        OutcomeCase{"yes_smtp", vcl::mrYes, 0, kSmtpLines, 2},
        OutcomeCase{"no_smtp", vcl::mrNo, 0, kSmtpLines, 0},
        OutcomeCase{"cancel_smtp", vcl::mrCancel, 0, {}, 2},
        OutcomeCase{"yes_tcp", vcl::mrYes, 1, kOtherLines, 2},
        OutcomeCase{"no_tcp", vcl::mrNo, 1, kOtherLines, 0},
        OutcomeCase{"cancel_tcp", vcl::mrCancel, 1, {}, 2},
        OutcomeCase{"yes_no_item", vcl::mrYes, -1, kOtherLines, 2},
        OutcomeCase{"no_no_item", vcl::mrNo, -1, kOtherLines, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected bytes are Windows-1251, one per Cyrillic letter, and a lone CR parts the two lines.
// The number is the zero-based index, so the third address is element 2.
TEST(SendCommand, AsksAConfirmationWithTheNumberAndAddressOnTwoLines)
{
    Panel panel;
    panel.Fill({"a@x", "b@x", "c@x"}, 2);
    ScriptedDialogs dialogs(vcl::mrCancel);
    Send(panel, dialogs);
    // "Начать отправку элемента 2 (c@x)?" CR "(Не начинать с 0)"
    EXPECT_EQ(dialogs.message,
              "\xCD\xE0\xF7\xE0\xF2\xFC \xEE\xF2\xEF\xF0\xE0\xE2\xEA\xF3 \xFD\xEB\xE5\xEC\xE5\xED\xF2\xE0 "
              "2 (c@x)?\r(\xCD\xE5 \xED\xE0\xF7\xE8\xED\xE0\xF2\xFC \xF1 0)");
    EXPECT_EQ(dialogs.buttons, vcl::mbYes | vcl::mbNo | vcl::mbCancel);
    EXPECT_EQ(dialogs.helpContext, 0);
}

TEST(SendCommand, AnEmptyAddressShowsNothingBetweenTheParentheses)
{
    Panel panel;
    panel.Fill({""}, 0);
    ScriptedDialogs dialogs(vcl::mrCancel);
    Send(panel, dialogs);
    // Including the CR in the searched text ties the empty parentheses to the end of the first
    // line.
    EXPECT_NE(dialogs.message.find(" 0 ()?\r"), std::string::npos);
}

TEST(SendCommand, EmptyHostGivesTheBareLines)
{
    Panel panel;
    panel.Fill({"a"}, 0);
    ScriptedDialogs dialogs(vcl::mrYes);
    Send(panel, dialogs);
    // Neither host nor protocol is set here, so the "from" wording rests on the protocol a new
    // Panel starts with.
    EXPECT_EQ(ItemsOf(*panel.log), (Lines{"Connected to host", "Disconnected from host"}));
}

TEST(SendCommand, WithNothingSelectedFailsBeforeAnyQuestion)
{
    // An empty list and a filled one without a selection must fail alike, with -1 as the reported
    // index.
    for (const Lines& items : {Lines{}, Lines{"a", "b"}}) {
        Panel panel;
        panel.Fill(items, -1);
        ScriptedDialogs dialogs(vcl::mrYes);
        EXPECT_EQ(MessageOf([&] { Send(panel, dialogs); }), "List index out of bounds (-1)");
        EXPECT_EQ(dialogs.shown, 0);
        EXPECT_EQ(panel.log->Items().Count(), 0);
        EXPECT_EQ(panel.addresses->ItemIndex(), -1);
    }
}

TEST(SendCommand, AFullLogStopsAfterTheConnectLineFails)
{
    Panel panel;
    panel.Fill({"a", "b"}, 1);
    panel.log->Items().SetCapacityForTesting(0);
    ScriptedDialogs dialogs(vcl::mrNo);
    EXPECT_EQ(MessageOf([&] { Send(panel, dialogs); }), "Unable to insert a line");
    EXPECT_EQ(panel.addresses->ItemIndex(), 1);  // no selection change after a failed connect line
}

TEST(SendCommand, AFullLogAfterTheConnectLineHasSetTheSelection)
{
    Panel panel;
    panel.Fill({"a", "b"}, 1);
    // Room for one line lets the connect line in and refuses the disconnect line. By then the
    // answer No has moved the selection from 1 to 0, and neither that nor the first line is taken
    // back.
    panel.log->Items().SetCapacityForTesting(1);
    ScriptedDialogs dialogs(vcl::mrNo);
    EXPECT_EQ(MessageOf([&] { Send(panel, dialogs); }), "Unable to insert a line");
    EXPECT_EQ(ItemsOf(*panel.log), Lines{"Connected to host"});
    EXPECT_EQ(panel.addresses->ItemIndex(), 0);
}

TEST(SendCommand, InputQueuedBeforeThePumpReachesOnlyTheDisconnectLine)
{
    Panel panel;
    panel.Fill({"a"}, 0);
    panel.host->SetText("one");
    ScriptedDialogs dialogs(vcl::mrYes);
    // The key is posted, not sent, so it waits in Qt's queue until the command processes events
    // after the connect line. The host is read again for the second line, which is why "one"
    // becomes "one2". Qt deletes a posted event itself, so it must come from new.
    dialogs.whileOpen = [&] {
        QCoreApplication::postEvent(panel.host->Handle(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2"));
    };
    Send(panel, dialogs);
    EXPECT_EQ(ItemsOf(*panel.log), (Lines{"Connected to hostone", "Disconnected from hostone2"}));
}

TEST(SendCommand, AListEmptiedDuringThePumpStillGetsBothLines)
{
    Panel panel;
    panel.Fill({"x"}, 0);
    ScriptedDialogs dialogs(vcl::mrNo);
    // Unlike a posted key, this deletion takes effect as soon as it is called, so the answer No
    // asks for element 0 of an empty list.
    dialogs.whileOpen = [&] { panel.addresses->Items().Delete(0); };
    Send(panel, dialogs);
    // The start element names no line any more: the selection request reports nothing.
    EXPECT_EQ(ItemsOf(*panel.log), (Lines{"Connected to host", "Disconnected from host"}));
    EXPECT_EQ(panel.addresses->ItemIndex(), -1);
}

}  // namespace
