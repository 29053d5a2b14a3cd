// The window's load at creation and save at every close, with the error box
// where either fails.
#include "WindowFixture.h"
#include "tests/support/Privileges.h"

#include <QTimer>

namespace {

using namespace quenlark::testing;
using Lines = std::vector<std::string>;

class StartAndClose : public WindowTest {};

TEST_F(StartAndClose, ThreeAddressesGiveTheCountLineAndTheFirstSelected)
{
    auto& window = Start("a@x\r\nb@x\r\nc@x\r\n");
    EXPECT_EQ(window.AddressBookFileName(), book);
    EXPECT_EQ(ItemsOf(*window.ListLog), Lines{"Addresses: 3"});
    EXPECT_EQ(window.ListAddr->ItemIndex(), 0);
    EXPECT_TRUE(answerer.Seen().empty());
}

TEST_F(StartAndClose, MissingFileShowsTheErrorBeforeTheWindowAndLeavesAllEmpty)
{
    auto& window = Start(std::nullopt);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    const SeenBox& box = answerer.Seen()[0];
    EXPECT_EQ(box.title, "quenlark");
    EXPECT_EQ(box.text.toStdString(), "Cannot open file \"" + book + "\". No such file or directory.");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    EXPECT_FALSE(window.Handle()->isVisible());
    EXPECT_EQ(window.ListAddr->Items().Count(), 0);
    EXPECT_EQ(window.ListLog->Items().Count(), 0);
    EXPECT_EQ(window.ListAddr->ItemIndex(), -1);

    window.Close();  // creates the file
    EXPECT_TRUE(vcl::Application->Terminated());
    EXPECT_EQ(ReadFile(book), "");
}

TEST_F(StartAndClose, CloseWritesTheListInCrLfFormAndEndsTheLoop)
{
    auto& window = Show("a\nb\rc");
    QTimer::singleShot(0, [&] { window.Close(); });
    EXPECT_EQ(vcl::Application->Run(), 0);
    EXPECT_EQ(ReadFile(book), "a\r\nb\r\nc\r\n");
}

TEST_F(StartAndClose, ReadOnlyBookKeepsTheWindowUntilItIsWritableAgain)
{
    auto& window = Show("a\r\n");
    window.NameEdit->SetText("b");
    window.AddImageMouseDown(nullptr, vcl::TMouseButton::mbLeft, 0, 0, 0);
    if (!SetImmutable(book, true)) GTEST_SKIP() << "chattr +i is not available here";

    window.Close();
    SetImmutable(book, false);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].text.toStdString(),
              "Cannot create file \"" + book + "\". Operation not permitted.");
    EXPECT_FALSE(vcl::Application->Terminated());
    EXPECT_TRUE(window.Handle()->isVisible());
    EXPECT_EQ(ReadFile(book), "a\r\n");

    QTimer::singleShot(0, [&] { window.Close(); });
    EXPECT_EQ(vcl::Application->Run(), 0);
    EXPECT_EQ(ReadFile(book), "a\r\nb\r\n");
}

TEST_F(StartAndClose, EndOfSessionSavesBeforeTheProgramEnds)
{
    auto& window = Show("a\r\n");
    window.NameEdit->SetText("typed");
    window.AddImageMouseDown(nullptr, vcl::TMouseButton::mbLeft, 0, 0, 0);
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    EXPECT_EQ(vcl::Application->Run(), 0);
    EXPECT_EQ(ReadFile(book), "a\r\ntyped\r\n");
}

TEST_F(StartAndClose, EndOfSessionWithAFailedSaveEndsWithAnErrorCode)
{
    auto& window = Show("a\r\n");
    (void)window;
    if (!SetImmutable(book, true)) GTEST_SKIP() << "chattr +i is not available here";
    QTimer::singleShot(0, [] { ::raise(SIGHUP); });
    const int code = vcl::Application->Run();
    SetImmutable(book, false);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(answerer.Seen().empty());  // nobody is there to answer a box
}

}  // namespace
