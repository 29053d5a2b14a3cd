// The window's load at creation and save at every close, with the error box
// where either fails, and the warning when the close kept a book it had not
// read.
#include "WindowFixture.h"
#include "addressbook/AddressBookFile.h"
#include "tests/support/Privileges.h"

#include <QTimer>

#include <cstdio>
#include <fcntl.h>

namespace {

using namespace quenlark::testing;
using Lines = std::vector<std::string>;

// What the program writes to standard error while this object lives.
class CapturedStandardError {
public:
    // Redirects the descriptor itself, so text is caught whichever stream wrote it. The old
    // descriptor is duplicated before dup2 replaces it, as nothing else could bring it back.
    explicit CapturedStandardError(const std::string& file)
        : file_(file), saved_(::dup(STDERR_FILENO))
    {
        // Text buffered earlier belongs to the old destination and must leave before the switch.
        std::fflush(stderr);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    // Puts standard error back even when a test ends before calling Text.
    ~CapturedStandardError() { Restore(); }

    // Ends the capture as well as returning it: what is written afterwards goes to the real
    // standard error. A second call reads the same file again.
    std::string Text()
    {
        Restore();
        return ReadFile(file_);
    }

private:
    void Restore()
    {
        // A negative value marks the work as done, so the destructor's call after Text does
        // nothing.
        if (saved_ < 0) return;
        // Flushing must come before the switch back, or captured text still in the buffer would
        // miss the file.
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }

    std::string file_;
    int saved_;
};

class StartAndClose : public ProgramWindow {
protected:
    // The one book the close kept beside the book.
    std::string KeptBook() const
    {
        std::vector<std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().filename().string().rfind("quenlark.kept-", 0) == 0) kept.push_back(entry.path());
        // An EXPECT is used because ASSERT cannot return from a function with a result; with no
        // match the caller gets an empty path and the failure is already recorded.
        EXPECT_EQ(kept.size(), 1u);
        return kept.empty() ? std::string() : kept[0];
    }
};

TEST_F(StartAndClose, ThreeAddressesGiveTheCountLineAndTheFirstSelected)
{
    // Start neither copies the faces nor shows the window, so all that is checked here comes from
    // creation alone.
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
    // A lone line feed, a lone carriage return and a last line without an ending each yield an
    // item, and all three are written back with CR LF.
    auto& window = Show("a\nb\rc");
    // The timer fires once Run is processing events, so the close happens inside the loop it has
    // to end.
    QTimer::singleShot(0, [&] { window.Close(); });
    EXPECT_EQ(vcl::Application->Run(), 0);
    EXPECT_EQ(ReadFile(book), "a\r\nb\r\nc\r\n");
}

TEST_F(StartAndClose, ReadOnlyBookKeepsTheWindowUntilItIsWritableAgain)
{
    auto& window = Show("a\r\n");
    window.NameEdit->SetText("b");
    window.AddImageMouseDown(nullptr, vcl::TMouseButton::mbLeft, 0, 0, 0);
    // The immutable flag stops root as well, which mode bits would not, and gives "Operation not
    // permitted".
    if (!SetImmutable(book, true)) GTEST_SKIP() << "chattr +i is not available here";

    window.Close();
    // Cleared before any assertion, since a failing ASSERT returns at once and would leave a file
    // that the folder's cleanup cannot delete.
    SetImmutable(book, false);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].text.toStdString(),
              "Cannot create file \"" + book + "\". Operation not permitted.");
    EXPECT_FALSE(vcl::Application->Terminated());
    EXPECT_TRUE(window.Handle()->isVisible());
    EXPECT_EQ(ReadFile(book), "a\r\n");

    // The second close must save the address added before the failed one, which shows that the
    // failure lost nothing from the list.
    QTimer::singleShot(0, [&] { window.Close(); });
    EXPECT_EQ(vcl::Application->Run(), 0);
    EXPECT_EQ(ReadFile(book), "a\r\nb\r\n");
}

TEST_F(StartAndClose, EndOfSessionSavesBeforeTheProgramEnds)
{
    auto& window = Show("a\r\n");
    window.NameEdit->SetText("typed");
    window.AddImageMouseDown(nullptr, vcl::TMouseButton::mbLeft, 0, 0, 0);
    // Nothing here calls Close; the signal alone has to lead to the save, and it is raised only
    // when the loop is running.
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
    // The code is stored so that the flag can be cleared before the checks.
    const int code = vcl::Application->Run();
    SetImmutable(book, false);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(answerer.Seen().empty());  // nobody is there to answer a box
}

TEST_F(StartAndClose, ABookAnotherProgramWroteIsKeptAndTheCloseSaysWhere)
{
    auto& window = Show("a@x\r\n");
    window.NameEdit->SetText("b@x");
    window.AddImageMouseDown(nullptr, vcl::TMouseButton::mbLeft, 0, 0, 0);
    // The book changes after loading, so the window's list knows nothing of other@x. The close
    // does not merge the two: the book gets a@x and b@x, and other@x survives only in the kept
    // file.
    ReplaceByRename(book, "other@x\r\n");

    window.Close();
    // Unlike a failed save, this warning does not hold the window open.
    EXPECT_TRUE(vcl::Application->Terminated());
    EXPECT_EQ(ReadFile(book), "a@x\r\nb@x\r\n");
    const std::string kept = KeptBook();
    EXPECT_EQ(ReadFile(kept), "other@x\r\n");
    ASSERT_EQ(answerer.Seen().size(), 1u);
    const SeenBox& box = answerer.Seen()[0];
    EXPECT_EQ(box.title, "quenlark");
    EXPECT_EQ(box.text.toStdString(),
              "The address book \"" + book + "\" held addresses this window had not read. They were kept in \"" +
                  kept + "\", and the book now holds the window's list.");
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
}

TEST_F(StartAndClose, EndOfSessionWithABookAnotherProgramWroteSaysWhereOnStandardError)
{
    auto& window = Show("a@x\r\n");
    (void)window;
    // The list was never edited, yet the end of the session still writes it over the replaced
    // book.
    ReplaceByRename(book, "other@x\r\n");
    CapturedStandardError standardError(folder / "stderr.txt");
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    const int code = vcl::Application->Run();
    // Standard error is restored here, before the checks. The capture file lies in the same
    // folder, but its name lacks the prefix that KeptBook counts.
    const std::string said = standardError.Text();

    EXPECT_EQ(code, 0);
    EXPECT_TRUE(answerer.Seen().empty());  // nobody is there to answer a box
    EXPECT_EQ(ReadFile(book), "a@x\r\n");
    const std::string kept = KeptBook();
    EXPECT_EQ(ReadFile(kept), "other@x\r\n");
    // The whole output is compared, so any other line written to standard error during the run
    // fails the test.
    EXPECT_EQ(said, "quenlark: " + quenlark::KeptBookWarning(book, kept) + "\n");
}

}  // namespace
