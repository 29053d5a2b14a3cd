// The load at creation and the save at close, over real list boxes and files.
#include "addressbook/AddressBookFile.h"
#include "platform/Application.h"
#include "tests/support/Files.h"
#include "tests/support/Panel.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace quenlark::testing;
using namespace std::string_literals;

// Every test starts with its own empty folder and a panel that is never shown. The book is only a
// path here, with no file behind it until a test writes one; it is built from folder and so must
// be declared after it.
class AddressBookFile : public ::testing::Test {
protected:
    TempFolder folder;
    std::string book = folder / "quenlark.txt";
    Panel panel;
};

// One file's content and what the load should make of it: selected is the expected item index, -1
// for none, and name becomes part of the test's name.
struct LoadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> addresses;
    int selected;
};

class AddressBookLoad : public AddressBookFile, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(AddressBookLoad, FillsTheListCountsAndSelectsTheFirst)
{
    WriteFile(book, GetParam().bytes);
    quenlark::LoadAddressBook(book, *panel.addresses, *panel.log);
    EXPECT_EQ(ItemsOf(*panel.addresses), GetParam().addresses);
    // The whole log is compared, so the count must be its only line: "Addresses: 3" for the case
    // with three addresses.
    EXPECT_EQ(ItemsOf(*panel.log),
              std::vector<std::string>{"Addresses: " + std::to_string(GetParam().addresses.size())});
    EXPECT_EQ(panel.addresses->ItemIndex(), GetParam().selected);
}

// An empty file holds no line and selects nothing, while a lone CR LF is one empty line, which
// counts as 1 and is selected. A single CR or LF also ends a line, and the last line needs no
// break to be read.
INSTANTIATE_TEST_SUITE_P(
    Files, AddressBookLoad,
    ::testing::Values(
        LoadCase{"three", "a@x\r\nb@x\r\nc@x\r\n", {"a@x", "b@x", "c@x"}, 0},
        LoadCase{"empty", "", {}, -1},
        LoadCase{"only_crlf", "\r\n", {""}, 0},
        LoadCase{"mixed_breaks", "a\rb\nc", {"a", "b", "c"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddressBookFile, MissingFileLeavesNoLinesNoCountAndNoSelection)
{
    // The message quotes the full path and ends with the system's reason; the checks below show
    // that the failed load touched neither list.
    EXPECT_EQ(MessageOf([&] { quenlark::LoadAddressBook(book, *panel.addresses, *panel.log); }),
              "Cannot open file \"" + book + "\". No such file or directory");
    EXPECT_EQ(panel.addresses->Items().Count(), 0);
    EXPECT_EQ(panel.log->Items().Count(), 0);
    EXPECT_EQ(panel.addresses->ItemIndex(), -1);
}

// The file is reached through the UTF-8 path, but the error message names the same folder in the
// single-byte code page: ten bytes on disk, five in the text.
TEST_F(AddressBookFile, ACyrillicFolderWorksAndIsNamedInTheCodePageInMessages)
{
    const std::string cyrillicFolder = folder / "\xD0\xBF\xD0\xBE\xD1\x87\xD1\x82\xD0\xB0";  // "почта" in UTF-8
    std::filesystem::create_directory(cyrillicFolder);
    const std::string cyrillicBook = cyrillicFolder + "/quenlark.txt";
    WriteFile(cyrillicBook, "a@x\r\n");
    quenlark::LoadAddressBook(cyrillicBook, *panel.addresses, *panel.log);
    EXPECT_EQ(ItemsOf(*panel.addresses), std::vector<std::string>{"a@x"});
    panel.addresses->Items().Add("b@x");
    quenlark::SaveAddressBook(cyrillicBook, *panel.addresses);
    EXPECT_EQ(ReadFile(cyrillicBook), "a@x\r\nb@x\r\n");

    // With the book gone, the next load has to fail and so yields a message that contains the
    // path. It runs on a fresh panel, apart from the lists filled above.
    std::filesystem::remove(cyrillicBook);
    Panel fresh;
    EXPECT_EQ(MessageOf([&] { quenlark::LoadAddressBook(cyrillicBook, *fresh.addresses, *fresh.log); }),
              "Cannot open file \"" + (folder / "\xEF\xEE\xF7\xF2\xE0") +
                  "/quenlark.txt\". No such file or directory");
}

// Each line gets CR LF whatever break it came with, the last one included though it had none: the
// five bytes read become nine.
TEST_F(AddressBookFile, SaveWritesTheReadLinesInCrLfForm)
{
    WriteFile(book, "a\rb\nc");
    quenlark::LoadAddressBook(book, *panel.addresses, *panel.log);
    quenlark::SaveAddressBook(book, *panel.addresses);
    EXPECT_EQ(ReadFile(book), "a\r\nb\r\nc\r\n");
}

// No load comes first, so this also covers saving a list that never read a book.
TEST_F(AddressBookFile, SaveOfAnEmptyListCreatesAZeroByteFile)
{
    quenlark::SaveAddressBook(book, *panel.addresses);
    EXPECT_EQ(ReadFile(book), "");
}

TEST_F(AddressBookFile, ARefusedLineStopsTheLoadBeforeTheCountLine)
{
    WriteFile(book, "a\r\nb\r\nc\r\n");
    // Room for two items makes the list refuse the third line. The first two stay, but the load
    // ends there, before the count is logged and an item selected.
    panel.addresses->Items().SetCapacityForTesting(2);
    EXPECT_EQ(MessageOf([&] { quenlark::LoadAddressBook(book, *panel.addresses, *panel.log); }),
              "Unable to insert a line");
    EXPECT_EQ(ItemsOf(*panel.addresses), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(panel.log->Items().Count(), 0);
    EXPECT_EQ(panel.addresses->ItemIndex(), -1);
}

// The list took only the lines it had room for: the close must not drop the
// rest, so the whole book is kept beside it, as a book the list never read.
TEST_F(AddressBookFile, ABookTheListCouldNotHoldWholeIsKeptAtTheClose)
{
    WriteFile(book, "a\r\nb\r\nc\r\n");
    panel.addresses->Items().SetCapacityForTesting(2);
    // The error is expected and dropped here; this test needs only the partly filled list it
    // leaves behind.
    MessageOf([&] { quenlark::LoadAddressBook(book, *panel.addresses, *panel.log); });
    std::vector<std::string> warned;
    vcl::Application->SetWarningHandlerForTesting([&](const std::string& text) { warned.push_back(text); });
    // MessageOf catches an error from the save, so the next line still removes the handler. That
    // handler refers to the local vector and must be gone before the ASSERT below can leave the
    // function early.
    const std::string said = MessageOf([&] { quenlark::SaveAddressBook(book, *panel.addresses); });
    vcl::Application->SetWarningHandlerForTesting({});

    EXPECT_EQ(said, "(no error)");
    EXPECT_EQ(ReadFile(book), "a\r\nb\r\n");
    std::vector<std::string> kept;
    // The kept copy's name is not assumed: whatever else lies in the folder counts, and there must
    // be exactly one such file.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path() != book) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    // The book itself now has the two lines the list held, while the copy keeps all three, and the
    // warning must name both paths.
    EXPECT_EQ(ReadFile(kept[0]), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(warned, std::vector<std::string>{quenlark::KeptBookWarning(book, kept[0])});
}

}  // namespace
