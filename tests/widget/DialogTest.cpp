// The Send command's real confirmation dialog, answered with keys, and what
// happens around it.
#include "WindowFixture.h"
#include "sending/SendCommand.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QWindow>

namespace {

using namespace quenlark::testing;
using Lines = std::vector<std::string>;

class SendDialog : public ProgramWindow {
protected:
    void Release() { QTest::mouseClick(form->SendImage->Handle(), Qt::LeftButton, {}, QPoint(10, 10)); }
};

TEST_F(SendDialog, ShowsTheQuestionOnTwoLinesWithYesNoCancel)
{
    auto& window = Show("a@x\r\nb@x\r\nc@x\r\n");
    window.ListAddr->SetItemIndex(2);
    answerer.Answer(Qt::Key_Escape);
    Release();
    ASSERT_EQ(answerer.Seen().size(), 1u);
    const SeenBox& box = answerer.Seen()[0];
    EXPECT_EQ(box.title, "Confirm");
    // The carriage return between the two lines starts the second one.
    EXPECT_EQ(box.text, QString::fromUtf8("Начать отправку элемента 2 (c@x)?\n(Не начинать с 0)"));
    EXPECT_EQ(box.icon, QMessageBox::Question);
    EXPECT_EQ(box.buttons, (QStringList{"&Yes", "&No", "Cancel"}));
    EXPECT_EQ(box.defaultButton, "&Yes");
    EXPECT_TRUE(box.mainWindowDisabled);
}

// A question as long as `words` words of eight letters make it.
std::string AddressOfWords(int words)
{
    std::string address;
    for (int i = 0; i < words; ++i) address.append(i ? " " : "").append("abcdefgh");
    return address;
}

struct WrapCase {
    const char* name;
    int words;  // in the selected address
    int lines;  // the question takes at least this many
    bool wraps;
};

class SendQuestionWidth : public SendDialog, public ::testing::WithParamInterface<WrapCase> {};

// The question wraps at half the screen's width, whatever the width of a
// message box would otherwise be; a question that fits stays as wide as its
// longest line.
TEST_P(SendQuestionWidth, WordsWrapAtHalfTheScreensWidth)
{
    auto& window = Show(AddressOfWords(GetParam().words) + "\r\n");
    answerer.Answer(Qt::Key_Escape);
    Release();
    ASSERT_EQ(answerer.Seen().size(), 1u);
    const SeenBox& box = answerer.Seen()[0];
    const int limit = box.screenWidth / 2;
    const int longestLine = QFontMetrics(QApplication::font("QMessageBox"))
                                .horizontalAdvance(box.text.section('\n', 0, 0));
    EXPECT_LE(box.textRect.width(), limit);
    EXPECT_GE(box.TextLines(), GetParam().lines);
    if (GetParam().wraps) {
        EXPECT_GT(box.textRect.width(), limit * 3 / 4) << "the lines wrap well short of " << limit;
    } else {
        EXPECT_NEAR(box.textRect.width(), longestLine, 1);
    }
    (void)window;
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, SendQuestionWidth,
    ::testing::Values(WrapCase{"short_fits_on_two_lines", 1, 2, false},
                      WrapCase{"long_wraps", 60, 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Input that arrives right behind the answer, while the dialog's loop has not
// yet returned, is still refused by the main window: the connect line shows
// the host text as it stood when the question was asked.
TEST_F(SendDialog, KeysQueuedBehindTheAnswerDoNotReachTheWindowBeforeTheConnectLine)
{
    auto& window = Show("a@x\r\nb@x\r\n");
    window.HostEdit->SetText("one");
    window.HostEdit->SetFocus();
    QWindow* mainWindow = window.Handle()->windowHandle();
    answerer.Answer(Qt::Key_Return, {}, [mainWindow] { QTest::keyClick(mainWindow, Qt::Key_2); });
    Release();
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(ItemsOf(*window.ListLog),
              (Lines{"Addresses: 2", "Connected to hostone", "Disconnected from hostone"}));
    EXPECT_EQ(window.HostEdit->Text(), "one");
}

// The session ending while the question is open (log-off, SIGTERM) saves the
// book and ends the question with Cancel: nothing is logged, and the program
// ends with exit code 0.
TEST_F(SendDialog, TheSessionEndingWhileTheQuestionIsOpenEndsItWithCancel)
{
    auto& window = Show("a@x\r\nb@x\r\n");
    window.ListAddr->SetItemIndex(1);
    answerer.LeaveOpen([] { vcl::Application->EndSession(); });
    QTimer::singleShot(0, [this] { Release(); });
    const int code = vcl::Application->Run();
    EXPECT_EQ(code, 0);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(ItemsOf(*window.ListLog), Lines{"Addresses: 2"});
    EXPECT_EQ(window.ListAddr->ItemIndex(), 1);
    EXPECT_EQ(ReadFile(book), "a@x\r\nb@x\r\n");
}

struct AnswerCase {
    const char* name;
    Qt::Key key;  // Qt::Key_unknown: the close box
    Lines log;
    int selectedAfter;
};

class SendAnswer : public SendDialog, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(SendAnswer, KeysGiveTheAnswerThatDecidesTheLinesAndSelection)
{
    auto& window = Show("a@x\r\nb@x\r\nc@x\r\n");
    window.ListAddr->SetItemIndex(1);
    window.HostEdit->SetText("smtp.local");
    answerer.Answer(GetParam().key);
    Release();
    ASSERT_EQ(answerer.Seen().size(), 1u);
    Lines expected{"Addresses: 3"};
    expected.insert(expected.end(), GetParam().log.begin(), GetParam().log.end());
    EXPECT_EQ(ItemsOf(*window.ListLog), expected);
    EXPECT_EQ(window.ListAddr->ItemIndex(), GetParam().selectedAfter);
}

const Lines kBothLines{"Connected to hostsmtp.local", "Disconnected from hostsmtp.local"};

INSTANTIATE_TEST_SUITE_P(
    Keys, SendAnswer,
    ::testing::Values(
        AnswerCase{"y_is_yes", Qt::Key_Y, kBothLines, 1},
        AnswerCase{"return_presses_the_default_yes", Qt::Key_Return, kBothLines, 1},
        AnswerCase{"n_is_no", Qt::Key_N, kBothLines, 0},
        AnswerCase{"escape_is_cancel", Qt::Key_Escape, {}, 1},
        AnswerCase{"close_box_is_cancel", Qt::Key_unknown, {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SendDialog, WithNothingSelectedShowsTheIndexErrorWithoutAPeriodAndNoQuestion)
{
    auto& window = Show("");
    Release();
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].text, "List index out of bounds (-1)");
    EXPECT_EQ(answerer.Seen()[0].title, "quenlark");
    EXPECT_EQ(ItemsOf(*window.ListLog), Lines{"Addresses: 0"});
}

TEST_F(SendDialog, ACloseQueuedBeforeThePumpSavesThenSendFinishesAndTheProgramEnds)
{
    auto& window = Show("a@x\r\nb@x\r\n");
    window.ListAddr->SetItemIndex(1);
    window.HostEdit->SetText("one");
    ScriptedDialogs dialogs(vcl::mrNo, [&] {
        QCoreApplication::postEvent(window.HostEdit->Handle(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2"));
        QCoreApplication::postEvent(window.Handle(), new QCloseEvent);
    });
    QTimer::singleShot(0, [&] {
        quenlark::SendCommand({*window.ComboBox, *window.ListAddr, *window.ListLog, *window.HostEdit},
                              dialogs, *vcl::Application);
    });
    const int code = vcl::Application->Run();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadFile(book), "a@x\r\nb@x\r\n");
    EXPECT_EQ(ItemsOf(*window.ListLog),
              (Lines{"Addresses: 2", "Connected to hostone", "Disconnected from hostone2"}));
    EXPECT_EQ(window.ListAddr->ItemIndex(), 0);
}

}  // namespace
