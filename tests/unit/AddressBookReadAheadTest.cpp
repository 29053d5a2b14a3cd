// The address book read ahead on a helper thread: taking it gives exactly
// what reading the file then gives, lines or error, and only to the load of
// the same path, once.
#include "addressbook/AddressBookReadAhead.h"
#include "platform/Exceptions.h"
#include "tests/support/ErrorText.h"
#include "tests/support/Files.h"
#include "tests/support/HeldFile.h"
#include "tests/support/ListItems.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace quenlark::testing;
using Lines = std::vector<std::string>;

class LinesReadAhead : public ::testing::Test {
protected:
    TempFolder folder;
    const std::string book = folder / "book.txt";
};

TEST_F(LinesReadAhead, GiveTheLinesOfAReadNow)
{
    std::string text = "one\r\ntwo\nthree\rfour\r\n\r\n";
    for (int i = 0; i < 1000; ++i) text += "user" + std::to_string(i) + "@example.org\r\n";
    text += std::string("after a zero\0 is not read", 25);
    WriteFile(book, text);

    quenlark::ReadAddressBookAhead(book);
    const vcl::LinesRead ahead = quenlark::ReadAddressBook(book);
    const vcl::LinesRead now = vcl::ReadLines(book);
    EXPECT_EQ(ItemsOf(ahead.lines), ItemsOf(now.lines));
    EXPECT_EQ(ahead.lines.Count(), 1006u);
    // The save that follows tells this file from any other by what was read.
    EXPECT_EQ(ahead.file, now.file);
}

TEST_F(LinesReadAhead, AreTakenOnceAndOnlyForTheirPath)
{
    WriteFile(book, "a\r\n");
    quenlark::ReadAddressBookAhead(book);
    // The other file is read now; the book's lines wait for its load.
    WriteFile(folder / "other.txt", "b\r\n");
    EXPECT_EQ(ItemsOf(quenlark::ReadAddressBook(folder / "other.txt").lines), Lines{"b"});
    EXPECT_EQ(ItemsOf(quenlark::ReadAddressBook(book).lines), Lines{"a"});
    // Taken once: the next load reads the book itself, and finds it gone.
    std::filesystem::remove(book);
    EXPECT_EQ(MessageOf([&] { quenlark::ReadAddressBook(book); }),
              "Cannot open file \"" + book + "\". No such file or directory");
}

struct FailureCase {
    const char* name;
    // Puts the book in its state; gives back another process's hold on it, if any.
    std::function<std::unique_ptr<HeldFile>(const std::string& book)> arrange;
};

class LinesReadAheadFailure : public LinesReadAhead,
                              public ::testing::WithParamInterface<FailureCase> {};

// The error surfaces when the lines are taken, never before, with the text a
// read at that moment gives.
TEST_P(LinesReadAheadFailure, IsTheErrorOfAReadNow)
{
    const std::unique_ptr<HeldFile> hold = GetParam().arrange(book);
    if (hold) {
        ASSERT_TRUE(hold->Locked());
    }
    const std::string readNow = MessageOf([&] { vcl::ReadLines(book); });
    ASSERT_NE(readNow, "(no error)");

    quenlark::ReadAddressBookAhead(book);
    EXPECT_EQ(MessageOf([&] { quenlark::ReadAddressBook(book); }), readNow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinesReadAheadFailure,
    ::testing::Values(
        FailureCase{"missing", [](const std::string&) { return std::unique_ptr<HeldFile>(); }},
        FailureCase{"held_for_writing",
                    [](const std::string& book) {
                        WriteFile(book, "a\r\n");
                        return std::make_unique<HeldFile>(book, F_WRLCK);
                    }},
        FailureCase{"a_folder",
                    [](const std::string& book) {
                        std::filesystem::create_directory(book);
                        return std::unique_ptr<HeldFile>();
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
