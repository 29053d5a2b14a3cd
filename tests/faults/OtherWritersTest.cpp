// Other writers of the book while a window has it open: another program
// holding it at the start, rewriting it in place, renaming a new file over
// it, deleting it, creating it, emptying it; another copy of the program
// saving its own list. Every row: the window loaded the book (or failed to),
// added an address, and closes.
//
// Kept: the close succeeds and the book holds the window's list; when the
// book on disk was not the one the window read, that book is kept beside it
// whole, under a name that says so, and the close warns once, naming both;
// otherwise nothing is kept and nothing said. A second close of the same
// window keeps nothing more: its own book is the one on disk then.
#include "FaultSupport.h"
#include "tests/support/HeldFile.h"

#include <fcntl.h>
#include <regex>

namespace {

using namespace quenlark::testing;

// Writes into the existing file, keeping its inode, as an editor that saves
// in place does.
void RewriteInPlace(const std::string& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

struct OtherWriterCase {
    const char* name;
    std::optional<std::string> atStart;  // the book when the window opens; none: no book
    bool heldAtStart;                    // another program holds it while the window loads
    // What happens to the book while the window is open.
    std::function<void(const std::string& book)> whileOpen;
    std::optional<std::string> kept;  // what the kept book holds; none: nothing kept
};

void PrintTo(const OtherWriterCase& row, std::ostream* out) { *out << row.name; }

class OtherWriters : public ::testing::TestWithParam<OtherWriterCase> {
protected:
    // The window as the program runs it: the book loaded (the load may
    // fail), an address added.
    void OpenTheWindow()
    {
        const OtherWriterCase& row = GetParam();
        if (row.atStart) WriteFile(book, *row.atStart);
        std::optional<HeldFile> held;
        if (row.heldAtStart) held.emplace(book, F_WRLCK);
        ASSERT_TRUE(!held || held->Locked());
        loadSaid = MessageOf([&] { LoadAddressBook(book, *window.addresses, *window.log); });
        window.addresses->Items().Add("added@window.example");
    }

    std::string WindowsList() const
    {
        std::string text;
        for (const std::string& line : ItemsOf(*window.addresses)) text += line + "\r\n";
        return text;
    }

    NotedWarnings warnings;
    TempFolder folder;
    const std::string bookName = "quenlark.txt";
    const std::string book = folder / bookName;
    Panel window;
    std::string loadSaid;
};

TEST_P(OtherWriters, TheCloseSavesTheListAndKeepsABookItDidNotRead)
{
    const OtherWriterCase& row = GetParam();
    OpenTheWindow();
    if (row.heldAtStart) {
        EXPECT_EQ(loadSaid, "Cannot open file \"" + book + "\". Resource temporarily unavailable");
    }
    if (row.whileOpen) row.whileOpen(book);

    EXPECT_EQ(MessageOf([&] { SaveAddressBook(book, *window.addresses); }), "(no error)");
    EXPECT_EQ(ReadFile(book), WindowsList());
    const std::vector<std::string> kept = KeptBooks(folder.Path(), bookName);
    EXPECT_EQ(LeftBeside(folder.Path(), bookName), kept) << "a temporary was left beside the book";
    if (row.kept) {
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(std::regex_match(kept[0], std::regex(R"(quenlark\.kept-\d{8}-\d{6}\.txt)"))) << kept[0];
        EXPECT_EQ(ReadFile(folder / kept[0]), *row.kept);
        EXPECT_EQ(warnings.All(), std::vector<std::string>{quenlark::KeptBookWarning(book, folder / kept[0])});
    } else {
        EXPECT_EQ(kept, std::vector<std::string>{});
        EXPECT_EQ(warnings.All(), std::vector<std::string>{});
    }

    warnings.Clear();
    window.addresses->Items().Add("again@window.example");
    EXPECT_EQ(MessageOf([&] { SaveAddressBook(book, *window.addresses); }), "(no error)");
    EXPECT_EQ(ReadFile(book), WindowsList());
    EXPECT_EQ(KeptBooks(folder.Path(), bookName), kept) << "the second close kept its own book";
    EXPECT_EQ(warnings.All(), std::vector<std::string>{});
}

// Another copy of the program, started on the same book, adds its own
// address and closes first.
void AnotherCopySaves(const std::string& book)
{
    Panel other;
    LoadAddressBook(book, *other.addresses, *other.log);
    other.addresses->Items().Add("added@other.example");
    SaveAddressBook(book, *other.addresses);
}

INSTANTIATE_TEST_SUITE_P(
    Books, OtherWriters,
    ::testing::Values(
        OtherWriterCase{"unchanged", "ann@example.org\r\n", false, {}, std::nullopt},
        OtherWriterCase{"missing_and_still_missing", std::nullopt, false, {}, std::nullopt},
        OtherWriterCase{"held_by_another_program_at_the_start", "ann@example.org\r\nbob@example.org\r\n", true, {}, "ann@example.org\r\nbob@example.org\r\n"},
        OtherWriterCase{"rewritten_in_place", "ann@example.org\r\n", false,
                        [](const std::string& book) { RewriteInPlace(book, "ann@example.org\r\ncid@example.org\r\n"); },
                        "ann@example.org\r\ncid@example.org\r\n"},
        OtherWriterCase{"replaced_by_rename", "ann@example.org\r\n", false,
                        [](const std::string& book) { ReplaceByRename(book, "dan@example.org\r\n"); },
                        "dan@example.org\r\n"},
        OtherWriterCase{"created_while_missing_at_the_start", std::nullopt, false,
                        [](const std::string& book) { WriteFile(book, "eve@example.org\r\n"); },
                        "eve@example.org\r\n"},
        OtherWriterCase{"saved_by_another_copy_of_the_program", "ann@example.org\r\n", false, AnotherCopySaves,
                        "ann@example.org\r\nadded@other.example\r\n"},
        // Nothing in them to lose: no copy, no warning.
        OtherWriterCase{"deleted", "ann@example.org\r\n", false,
                        [](const std::string& book) { std::filesystem::remove(book); }, std::nullopt},
        OtherWriterCase{"emptied", "ann@example.org\r\n", false,
                        [](const std::string& book) { RewriteInPlace(book, ""); }, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A close that fails while the book on disk is another's keeps nothing (the
// window stays open with its list, the book as it was, nothing beside it);
// the close that then succeeds keeps that book, once.
TEST(OtherWriter, AFailedCloseKeepsNothingAndTheNextKeepsTheBookOnce)
{
    NotedWarnings warnings;
    TempFolder folder;
    const std::string book = folder / "quenlark.txt";
    WriteFile(book, "ann@example.org\r\n");
    Panel window;
    LoadAddressBook(book, *window.addresses, *window.log);
    window.addresses->Items().Add("added@window.example");
    ReplaceByRename(book, "dan@example.org\r\n");
    if (!SetImmutable(book, true)) GTEST_SKIP() << "chattr +i is not available on " << folder.Path();
    const std::string failed = MessageOf([&] { SaveAddressBook(book, *window.addresses); });
    const auto besideAfterFailure = LeftBeside(folder.Path(), "quenlark.txt");
    SetImmutable(book, false);

    EXPECT_EQ(failed, CreateFailure(book, "Operation not permitted"));
    EXPECT_EQ(besideAfterFailure, std::vector<std::string>{});
    EXPECT_EQ(ReadFile(book), "dan@example.org\r\n");
    EXPECT_EQ(warnings.All(), std::vector<std::string>{});

    EXPECT_EQ(MessageOf([&] { SaveAddressBook(book, *window.addresses); }), "(no error)");
    EXPECT_EQ(ReadFile(book), "ann@example.org\r\nadded@window.example\r\n");
    const auto kept = KeptBooks(folder.Path(), "quenlark.txt");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(folder / kept[0]), "dan@example.org\r\n");
    EXPECT_EQ(warnings.All().size(), 1u);
}

}  // namespace
