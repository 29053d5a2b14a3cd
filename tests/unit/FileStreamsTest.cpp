// Whole-file reading and the steps of a save on real files: share modes
// through open-file-description locks, the replace and the in-place write,
// every way a save can fail leaving the old file intact, and the kept copy.
#include "platform/FileStreams.h"
#include "platform/Exceptions.h"
#include "platform/FileSave.h"
#include "tests/support/ErrorText.h"
#include "tests/support/Files.h"
#include "tests/support/HeldFile.h"
#include "tests/support/Privileges.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace quenlark::testing;

size_t FilesIn(const fs::path& folder)
{
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A save made of the layer's steps: the file replaced whole, or written in
// place where the replace is refused.
void Save(const std::string& path, std::string_view bytes)
{
    vcl::FileUnderSave file(path);
    std::optional<vcl::Replacement> replacement = vcl::Replacement::Prepare(file, bytes);
    if (!replacement || !replacement->PutInPlace()) file.WriteInPlace(bytes);
}

class FileStreams : public ::testing::Test {
protected:
    TempFolder folder;
    std::string book = folder / "book.txt";
    const std::string oldText = "old\r\n";
};

TEST_F(FileStreams, ReadsEveryByte)
{
    const std::string bytes("a\0b\r\n\xFF", 6);
    WriteFile(book, bytes);
    EXPECT_EQ(vcl::ReadWholeFileShared(book), bytes);
}

TEST_F(FileStreams, ReadFailsWhileAnotherHoldsTheFileForWriting)
{
    WriteFile(book, oldText);
    HeldFile writer(book, F_WRLCK);
    ASSERT_TRUE(writer.Locked());
    EXPECT_EQ(MessageOf([&] { vcl::ReadWholeFileShared(book); }),
              "Cannot open file \"" + book + "\". Resource temporarily unavailable");
}

TEST_F(FileStreams, ReadersDoNotBlockEachOther)
{
    WriteFile(book, oldText);
    HeldFile reader(book, F_RDLCK);
    ASSERT_TRUE(reader.Locked());
    EXPECT_EQ(vcl::ReadWholeFileShared(book), oldText);
}

TEST_F(FileStreams, AFolderIsNoFile)
{
    fs::create_directory(book);
    EXPECT_EQ(MessageOf([&] { vcl::ReadWholeFileShared(book); }),
              "Cannot open file \"" + book + "\". Is a directory");
    EXPECT_EQ(MessageOf([&] { Save(book, "x"); }),
              "Cannot create file \"" + book + "\". Is a directory");
    EXPECT_TRUE(fs::is_directory(book));
}

TEST_F(FileStreams, AFileTheUserMayNotReadCannotBeOpened)
{
    WriteFile(book, oldText);
    ::chmod(folder.Path().c_str(), 0755);  // the folder may be entered, the file not read
    ::chmod(book.c_str(), 0600);
    const std::string said = RunAsNobody([&] { return MessageOf([&] { vcl::ReadWholeFileShared(book); }); });
    if (said.empty()) GTEST_SKIP() << "cannot run a child as user nobody here";
    EXPECT_EQ(said, "Cannot open file \"" + book + "\". Permission denied");
}

TEST_F(FileStreams, SaveReplacesTheWholeFileAndLeavesNoTemporary)
{
    WriteFile(book, "a much longer old text\r\n");
    Save(book, "new\r\n");
    EXPECT_EQ(ReadFile(book), "new\r\n");
    Save(book, "");
    EXPECT_EQ(ReadFile(book), "");
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST_F(FileStreams, SaveKeepsTheFileMode)
{
    WriteFile(book, oldText);
    ::chmod(book.c_str(), 0640);
    Save(book, "new\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(book.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(FileStreams, SaveThroughASymlinkKeepsTheLink)
{
    const std::string target = folder / "real.txt";
    WriteFile(target, oldText);
    fs::create_symlink(target, book);
    Save(book, "new\r\n");
    EXPECT_TRUE(fs::is_symlink(book));
    EXPECT_EQ(ReadFile(target), "new\r\n");
}

TEST_F(FileStreams, SaveFailsWhileAnotherReadsTheFile)
{
    WriteFile(book, oldText);
    HeldFile reader(book, F_RDLCK);
    ASSERT_TRUE(reader.Locked());
    EXPECT_EQ(MessageOf([&] { Save(book, "new\r\n"); }),
              "Cannot create file \"" + book + "\". Resource temporarily unavailable");
    EXPECT_EQ(ReadFile(book), oldText);
}

TEST_F(FileStreams, ReadOnlyFileCannotBeCreatedUntilWritableAgain)
{
    WriteFile(book, oldText);
    if (!SetImmutable(book, true)) GTEST_SKIP() << "chattr +i is not available here";
    const std::string message = MessageOf([&] { Save(book, "new\r\n"); });
    SetImmutable(book, false);
    EXPECT_EQ(message, "Cannot create file \"" + book + "\". Operation not permitted");
    EXPECT_EQ(ReadFile(book), oldText);
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
    Save(book, "new\r\n");
    EXPECT_EQ(ReadFile(book), "new\r\n");
}

TEST_F(FileStreams, FolderWithoutWritePermissionCannotTakeTheFile)
{
    WriteFile(book, oldText);
    ::chmod(folder.Path().c_str(), 0755);
    const std::string said = RunAsNobody([&] {
        return MessageOf([&] { Save(folder / "other.txt", "new\r\n"); });
    });
    if (said.empty()) GTEST_SKIP() << "cannot run a child as user nobody here";
    EXPECT_EQ(said, "Cannot create file \"" + (folder / "other.txt") + "\". Permission denied");
    EXPECT_FALSE(fs::exists(folder / "other.txt"));
}

TEST_F(FileStreams, FullDiskIsAStreamWriteErrorAndTheOldFileStays)
{
    const std::string mountPoint = folder / "tiny";
    fs::create_directory(mountPoint);
    if (!MountTinyTmpfs(mountPoint, 64 * 1024)) GTEST_SKIP() << "mounting a tmpfs needs root";
    const std::string tinyBook = mountPoint + "/book.txt";
    WriteFile(tinyBook, oldText);
    const std::string huge(256 * 1024, 'x');
    const std::string message = MessageOf([&] { Save(tinyBook, huge); });
    const std::string kept = ReadFile(tinyBook);
    const size_t files = FilesIn(mountPoint);
    Save(tinyBook, "fits\r\n");  // once there is room again
    const std::string after = ReadFile(tinyBook);
    Unmount(mountPoint);
    EXPECT_EQ(message, "Stream write error");
    EXPECT_EQ(kept, oldText);
    EXPECT_EQ(files, 1u);
    EXPECT_EQ(after, "fits\r\n");
}

// A file kept beside itself: the kept names are tried in order and an
// earlier kept file is never overwritten.
class KeepingSave : public FileStreams {
protected:
    std::string Kept(bool mayLink)
    {
        vcl::FileUnderSave file(book);
        return file.KeepAside([&](int attempt) { return book + ".kept" + std::to_string(attempt); }, mayLink)
            .Release();
    }
};

TEST_F(KeepingSave, KeepsTheFileUnderTheFirstFreeNameAndOverwritesNoEarlierOne)
{
    WriteFile(book, oldText);
    WriteFile(book + ".kept1", "earlier 1\r\n");
    WriteFile(book + ".kept2", "earlier 2\r\n");
    EXPECT_EQ(Kept(true), book + ".kept3");
    EXPECT_EQ(ReadFile(book + ".kept3"), oldText);
    EXPECT_EQ(ReadFile(book + ".kept1"), "earlier 1\r\n");
    EXPECT_EQ(ReadFile(book + ".kept2"), "earlier 2\r\n");
    EXPECT_EQ(FilesIn(folder.Path()), 4u);
}

// Where the file system refuses another hard link (here: the file already
// has as many as ext4 allows), or a link is not wanted (the file is about to
// be written in place), the file is kept as a copy.
TEST_F(KeepingSave, KeepsACopyWhereLinksAreRefusedOrNotWanted)
{
    WriteFile(book, oldText);
    EXPECT_EQ(Kept(false), book + ".kept1");
    struct stat kept {};
    ASSERT_EQ(::stat((book + ".kept1").c_str(), &kept), 0);
    EXPECT_EQ(kept.st_nlink, 1u) << "a link, not a copy";

    const fs::path links = folder.Path() / "links";
    fs::create_directory(links);
    int made = 0;
    while (::link(book.c_str(), (links / std::to_string(made)).c_str()) == 0) ++made;
    if (errno != EMLINK) GTEST_SKIP() << "this file system allows any number of links (stopped at " << made << ")";
    EXPECT_EQ(Kept(true), book + ".kept2");
    EXPECT_EQ(ReadFile(book + ".kept2"), oldText);
    ASSERT_EQ(::stat((book + ".kept2").c_str(), &kept), 0);
    EXPECT_EQ(kept.st_nlink, 1u) << "a link, not a copy";
    fs::remove_all(links);
}

// A file that can be neither linked nor read (a user who may write the book
// but not read it, with links to others' files forbidden) cannot be kept:
// keeping it fails naming the kept file, and leaves nothing behind.
TEST_F(KeepingSave, AFileThatCannotBeKeptFailsNamingTheKeptFile)
{
    if (ReadFile("/proc/sys/fs/protected_hardlinks") != "1\n")
        GTEST_SKIP() << "hard links to other users' files are allowed here";
    WriteFile(book, oldText);
    ::chmod(folder.Path().c_str(), 0777);
    ::chmod(book.c_str(), 0622);  // others may write it, not read it
    const std::string said = RunAsNobody([&] { return MessageOf([&] { Kept(true); }); });
    if (said.empty()) GTEST_SKIP() << "cannot run a child as user nobody here";
    EXPECT_EQ(said, "Cannot create file \"" + book + ".kept1\". Permission denied");
    EXPECT_EQ(ReadFile(book), oldText);
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST(ExpandFileName, JoinsRelativeNamesToTheWorkingFolder)
{
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(vcl::ExpandFileName("add_down.jpg"), std::string(cwd) + "/add_down.jpg");
    EXPECT_EQ(vcl::ExpandFileName("/abs/x.jpg"), "/abs/x.jpg");
}

// The system no longer names a deleted working folder, but the face that
// cannot be opened there is still named by its full path.
TEST(ExpandFileName, NamesTheDeletedWorkingFolderByThePathItHad)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    TempFolder folder;
    const std::filesystem::path gone = folder.Path() / "working";
    std::filesystem::create_directory(gone);
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    const std::string expanded = vcl::ExpandFileName("add_down.jpg");
    std::filesystem::current_path(previous);
    EXPECT_EQ(expanded, std::filesystem::canonical(folder.Path()).string() + "/working/add_down.jpg");
}

}  // namespace
