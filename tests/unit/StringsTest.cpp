// The item list: indexes, the refusal of an item, and the file load and save
// through real files.
#include "platform/Strings.h"
#include "platform/Exceptions.h"
#include "platform/LineFile.h"
#include "tests/support/ErrorText.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using quenlark::testing::MessageOf;
using quenlark::testing::ReadFile;
using quenlark::testing::TempFolder;
using quenlark::testing::WriteFile;

// Exercises vcl::TStrings directly, with small capacities to provoke refusals and a TempFolder for
// each test that touches files. RecordingListener turns each notification into a short token on
// one string, so a single comparison checks the kind, order and number of the calls.
class RecordingListener : public vcl::TStrings::Listener {
public:
    void ItemsReset() override { events += "reset;"; }
    void ItemAppended(int index) override { events += "add" + std::to_string(index) + ";"; }
    void ItemRemoved(int index, const std::string& text) override
    {
        events += "del" + std::to_string(index) + "=" + text + ";";
    }
    std::string events;
};

TEST(Strings, BadIndexesNameTheIndex)
{
    vcl::TStrings items;
    items.Add("a");
    // With one item only index 0 is valid: -1 lies just below it, 1 equals Count(), and 7 is well
    // past the end.
    for (int index : {-1, 1, 7}) {
        const std::string expected = "List index out of bounds (" + std::to_string(index) + ")";
        EXPECT_EQ(MessageOf([&] { items.Get(index); }), expected);
        EXPECT_EQ(MessageOf([&] { items.Delete(index); }), expected);
    }
    EXPECT_EQ(items.Count(), 1);
}

TEST(Strings, AddGivesTheNewIndex)
{
    vcl::TStrings items;
    EXPECT_EQ(items.Add("a"), 0);
    // Empty and repeated texts are items in their own right: the second "a" gets index 2, not the
    // 0 of the first.
    EXPECT_EQ(items.Add(""), 1);
    EXPECT_EQ(items.Add("a"), 2);
    EXPECT_EQ(items.Get(2), "a");
}

TEST(Strings, AFullListRefusesTheItemAndKeepsItsItems)
{
    vcl::TStrings items;
    items.SetCapacityForTesting(2);
    items.Add("a");
    items.Add("b");
    EXPECT_EQ(MessageOf([&] { items.Add("c"); }), "Unable to insert a line");
    EXPECT_EQ(items.Count(), 2);
}

TEST(Strings, LoadIntoAFullListKeepsWhatFitted)
{
    TempFolder folder;
    WriteFile(folder / "book.txt", "a\r\nb\r\nc\r\n");
    vcl::TStrings items;
    items.SetCapacityForTesting(2);
    // The load throws at the third line but does not undo the first two, so a caller that catches
    // the error holds a partly filled list.
    EXPECT_EQ(MessageOf([&] { items.LoadFromFile(folder / "book.txt"); }), "Unable to insert a line");
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items.Get(1), "b");
}

TEST(Strings, TheViewIsToldOnceForAWholeLoad)
{
    TempFolder folder;
    WriteFile(folder / "book.txt", "a\r\nb\r\n");
    vcl::TStrings items;
    RecordingListener listener;
    items.SetListener(&listener);
    items.LoadFromFile(folder / "book.txt");
    items.Add("c");
    items.Delete(0);
    // Two loaded lines give one "reset;" and no "add" tokens. The later "c" then lands at index 2.
    EXPECT_EQ(listener.events, "reset;add2;del0=a;");  // a removal tells the text that went
}

TEST(Strings, TheWrittenFormLoadsBackAsTheSameItems)
{
    TempFolder folder;
    vcl::TStrings items;
    for (const char* line : {"anna@example.org", "", " spaced ", "\xC0\xE4\xF0\xE5\xF1"}) items.Add(line);
    WriteFile(folder / "book.txt", items.WrittenForm().View());
    // Every item ends in CR LF, the last one too, and an empty item is a bare CR LF. Loading must
    // not turn the final break into a fifth item.
    EXPECT_EQ(ReadFile(folder / "book.txt"), "anna@example.org\r\n\r\n spaced \r\n\xC0\xE4\xF0\xE5\xF1\r\n");
    vcl::TStrings again;
    again.LoadFromFile(folder / "book.txt");
    ASSERT_EQ(again.Count(), 4);
    EXPECT_EQ(again.Get(3), "\xC0\xE4\xF0\xE5\xF1");
}

TEST(Strings, MissingFileNamesThePathAndTheSystemText)
{
    TempFolder folder;
    vcl::TStrings items;
    const std::string path = folder / "absent.txt";
    // The system's text follows the quoted path without a closing period.
    EXPECT_EQ(MessageOf([&] { items.LoadFromFile(path); }),
              "Cannot open file \"" + path + "\". No such file or directory");
}

}  // namespace
