// A close whose save cannot be done, over a real list box and a book of some
// thousands of addresses: the disk is full, the book is read-only, the book
// was replaced by a folder; and its folder takes no new file, where the book
// is written in place instead. Each row names what
// is kept; in every row the list box keeps every address (the window stays
// open with them) and a later save, once the cause is gone, writes them all.
#include "FaultSupport.h"

#include <sys/stat.h>

namespace {

using namespace quenlark::testing;
namespace fs = std::filesystem;

class UnwritableBook : public ::testing::Test {
protected:
    // The book on disk is always the one the list was loaded from: no close
    // here has anything to keep or to warn of, whatever failed before it.
    void TearDown() override { EXPECT_EQ(warnings.All(), std::vector<std::string>{}); }

    NotedWarnings warnings;
    TempFolder folder;
    const std::string bookName = "quenlark.txt";
    std::string book = folder / bookName;
    Panel panel;
    const std::string oldText = NumberedAddresses(3'000, "old.", "example.org");
    const std::string newText = NumberedAddresses(5'000, "new.", "example.org");

    // The program as it runs: the old book loaded, then the list changed.
    void LoadOldAndChangeTheList()
    {
        WriteFile(book, oldText);
        LoadAddressBook(book, *panel.addresses, *panel.log);
        panel.addresses->Items().Clear();
        AddLines(*panel.addresses, newText);
    }

    void ExpectTheListKept()
    {
        ASSERT_EQ(panel.addresses->Items().Count(), 5'000);
        EXPECT_EQ(panel.addresses->Items().Get(4'999), "new.4999@example.org");
    }

    std::string SaveMessage()
    {
        return MessageOf([&] { SaveAddressBook(book, *panel.addresses); });
    }
};

// Kept: the old book byte for byte, no temporary on the full disk, the list;
// a save that fits once room is made succeeds.
TEST_F(UnwritableBook, DiskFullKeepsTheOldBookAndALaterSaveSucceeds)
{
    const std::string mountPoint = folder / "tiny";
    fs::create_directory(mountPoint);
    // Room for the old book and a little more, not for the old and the new side by side.
    if (!MountTinyTmpfs(mountPoint, oldText.size() + 64 * 1024))
        GTEST_SKIP() << "mounting a tmpfs needs root (CAP_SYS_ADMIN)";
    struct Unmounter {
        std::string path;
        ~Unmounter() { Unmount(path); }
    } unmount{mountPoint};
    book = mountPoint + "/" + bookName;

    LoadOldAndChangeTheList();
    EXPECT_EQ(SaveMessage(), "Stream write error");
    EXPECT_EQ(ReadFile(book), oldText);
    EXPECT_TRUE(LeftBeside(mountPoint, bookName).empty());
    ExpectTheListKept();
    EXPECT_EQ(SaveMessage(), "Stream write error") << "a second close fails the same way";

    // The user deletes addresses until the book fits beside the old one.
    for (int i = panel.addresses->Items().Count() - 1; i >= 1'000; --i) panel.addresses->Items().Delete(i);
    EXPECT_EQ(SaveMessage(), "(no error)");
    EXPECT_EQ(ReadFile(book), NumberedAddresses(1'000, "new.", "example.org"));
    EXPECT_TRUE(LeftBeside(mountPoint, bookName).empty());
}

// The same where the book is written in place (it has a second name): the
// room is reserved before the first byte is written, so the full disk is
// found while the old book is still whole.
TEST_F(UnwritableBook, DiskFullInPlaceKeepsTheOldBookWhole)
{
    const std::string mountPoint = folder / "tiny";
    fs::create_directory(mountPoint);
    if (!MountTinyTmpfs(mountPoint, oldText.size() + 16 * 1024))
        GTEST_SKIP() << "mounting a tmpfs needs root (CAP_SYS_ADMIN)";
    struct Unmounter {
        std::string path;
        ~Unmounter() { Unmount(path); }
    } unmount{mountPoint};
    book = mountPoint + "/" + bookName;

    LoadOldAndChangeTheList();
    fs::create_hard_link(book, mountPoint + "/second-name.txt");
    EXPECT_EQ(SaveMessage(), "Stream write error");
    EXPECT_EQ(ReadFile(book), oldText);
    EXPECT_EQ(LeftBeside(mountPoint, bookName), std::vector<std::string>{"second-name.txt"});
    ExpectTheListKept();
}

// Kept: the old book, its folder's content, the list; every close fails the
// same way until the file is writable again.
TEST_F(UnwritableBook, ReadOnlyBookKeepsTheOldBookUntilWritableAgain)
{
    LoadOldAndChangeTheList();
    if (!SetImmutable(book, true)) GTEST_SKIP() << "chattr +i is not available on " << folder.Path();
    const std::string first = SaveMessage();
    const std::string second = SaveMessage();
    const std::string kept = ReadFile(book);
    const auto beside = LeftBeside(folder.Path(), bookName);
    SetImmutable(book, false);

    EXPECT_EQ(first, CreateFailure(book, "Operation not permitted"));
    EXPECT_EQ(second, first);
    EXPECT_EQ(kept, oldText);
    EXPECT_TRUE(beside.empty());
    ExpectTheListKept();
    EXPECT_EQ(SaveMessage(), "(no error)");
    EXPECT_EQ(ReadFile(book), newText);
}

// A folder that takes no new file while the book itself may be written: the
// book is written in place, as the plain save does, and keeps its inode.
TEST_F(UnwritableBook, UnwritableFolderWithAWritableBookIsSavedInPlace)
{
    LoadOldAndChangeTheList();
    struct stat before {};
    ASSERT_EQ(::stat(book.c_str(), &before), 0);
    if (!SetImmutable(folder.Path().string(), true))
        GTEST_SKIP() << "chattr +i is not available on " << folder.Path();
    const std::string message = SaveMessage();
    const auto beside = LeftBeside(folder.Path(), bookName);
    SetImmutable(folder.Path().string(), false);

    EXPECT_EQ(message, "(no error)");
    EXPECT_EQ(ReadFile(book), newText);
    struct stat after {};
    ASSERT_EQ(::stat(book.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "replaced, not written in place";
    EXPECT_TRUE(beside.empty());
}

// Kept: the folder that took the book's place and everything in it, the
// list; nothing new appears beside it.
TEST_F(UnwritableBook, BookReplacedByAFolderKeepsTheFolderAndItsContent)
{
    LoadOldAndChangeTheList();
    fs::remove(book);
    fs::create_directory(book);
    WriteFile(book + "/inside.txt", "someone else's file\r\n");

    EXPECT_EQ(SaveMessage(), CreateFailure(book, "Is a directory"));
    EXPECT_TRUE(fs::is_directory(book));
    EXPECT_EQ(ReadFile(book + "/inside.txt"), "someone else's file\r\n");
    EXPECT_EQ(LeftBeside(book, "inside.txt").size(), 0u);
    EXPECT_TRUE(LeftBeside(folder.Path(), bookName).empty());
    ExpectTheListKept();

    // The folder goes away again: the next close writes the book.
    fs::remove_all(book);
    EXPECT_EQ(SaveMessage(), "(no error)");
    EXPECT_EQ(ReadFile(book), newText);
}

}  // namespace
