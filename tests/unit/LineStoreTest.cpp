// The contiguous line store: appends, erases and the substring search that
// must find the first containing line even around deleted lines.
#include "platform/LineStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds small stores through Append or AssignText, changes them with Erase, Truncate or more
// appends, and checks what Count, At, FirstContaining and JoinWithCrLf then say. An index is a
// position among the live lines, so each erase shifts the later lines down by one. StoreOf fills a
// store by appending alone; the tests that need text cut at its breaks call AssignText themselves.
vcl::LineStore StoreOf(const std::vector<std::string>& lines)
{
    vcl::LineStore store;
    for (const auto& line : lines) store.Append(line);
    return store;
}

// The expected value is the zero-based index of the first line that contains the needle, or -1
// when none does.
struct FindCase {
    const char* name;
    std::vector<std::string> lines;
    std::string needle;
    long long expected;
};

class FirstContaining : public ::testing::TestWithParam<FindCase> {};

TEST_P(FirstContaining, FindsTheFirstLineHoldingTheText)
{
    const FindCase& c = GetParam();
    EXPECT_EQ(StoreOf(c.lines).FirstContaining(c.needle), c.expected);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstContaining,
    ::testing::Values(
        FindCase{"first_container_beats_later_exact", {"xx@a.ru", "@a.ru"}, "@a.ru", 0},
        FindCase{"case_differs", {"Anna@Mail"}, "anna@mail", -1},
        FindCase{"empty_needle_nowhere", {"a", ""}, "", -1},
        FindCase{"empty_list", {}, "a", -1},
        FindCase{"nothing_in_empty_item", {"", "b"}, "b", 1},
        FindCase{"does_not_span_two_lines", {"ab", "cd"}, "bc", -1},
        FindCase{"whole_line", {"a", "b", "c"}, "c", 2},
        FindCase{"upper_half_bytes", {"\xC0\xC1", "\xE0\xE1"}, "\xE1", 1},
        FindCase{"needle_longer_than_line", {"ab"}, "abc", -1},
        FindCase{"needle_with_zero_byte", {"a\0b"s, "a"}, "\0b"s, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FirstContaining, SkipsTheBytesOfDeletedLines)
{
    vcl::LineStore store = StoreOf({"needle-gone", "x", "has needle"});
    store.Erase(0);
    EXPECT_EQ(store.FirstContaining("needle"), 1);
    // "has needle" moved from 2 to 1 with the first erase, so this removes the last live match and
    // leaves only "x".
    store.Erase(1);
    EXPECT_EQ(store.FirstContaining("needle"), -1);
}

TEST(FirstContaining, IgnoresLineBreakBytesLeftByALoad)
{
    vcl::LineStore store;
    store.AssignText("ab\r\ncd\r\n");
    // These three bytes do stand together in the loaded text, but the first belongs to a break and
    // so to no line.
    EXPECT_EQ(store.FirstContaining("\ncd"), -1);
    EXPECT_EQ(store.FirstContaining("cd"), 1);
}

TEST(LineStore, EraseKeepsTheOthersInOrder)
{
    vcl::LineStore store = StoreOf({"a", "b", "c"});
    store.Erase(1);
    ASSERT_EQ(store.Count(), 2u);
    EXPECT_EQ(store.At(0), "a");
    EXPECT_EQ(store.At(1), "c");
    store.Append("d");
    EXPECT_EQ(store.JoinWithCrLf().View(), "a\r\nc\r\nd\r\n");
}

TEST(LineStore, CompactionAfterManyErasesKeepsEveryLiveLine)
{
    vcl::LineStore store;
    const std::string big(1000, 'x');
    for (int i = 0; i < 5000; ++i) store.Append(big + std::to_string(i));
    for (int i = 0; i < 4000; ++i) store.Erase(0);  // passes the compaction threshold
    ASSERT_EQ(store.Count(), 1000u);
    EXPECT_EQ(store.At(0), big + "4000");
    EXPECT_EQ(store.At(999), big + "4999");
    EXPECT_EQ(store.FirstContaining("x4500"), 500);
}

// A span holds lengths below 16 MB; a longer line keeps its length beside
// the spans, which must follow it through a load, an append, a search and
// the compaction that moves it.
TEST(LineStore, LinesOf16MegabytesOrMoreKeepTheirLength)
{
    // Exactly 16,777,216 bytes, the shortest length that no longer fits in a span.
    const std::string longLine(size_t(16) << 20, 'x');
    const std::string longer = longLine + "yz";
    vcl::LineStore store;
    store.AssignText("a\r\n" + longLine + "\r\nb\r\n");
    store.Append(longer);
    ASSERT_EQ(store.Count(), 4u);
    EXPECT_TRUE(store.At(1) == longLine);
    EXPECT_TRUE(store.At(3) == longer);
    // The needle needs the last x and the two bytes after it, so a length cut short would miss it.
    EXPECT_EQ(store.FirstContaining("xyz"), 3);

    const size_t overheadBefore = store.OverheadBytes();
    store.Erase(0);
    store.Erase(0);  // now most of the arena is garbage: the rest moves
    ASSERT_EQ(store.Count(), 2u);
    EXPECT_EQ(store.At(0), "b");
    EXPECT_TRUE(store.At(1) == longer);
    EXPECT_EQ(store.FirstContaining("xyz"), 1);
    EXPECT_TRUE(store.JoinWithCrLf().View() == "b\r\n" + longer + "\r\n");
    EXPECT_LT(store.OverheadBytes(), overheadBefore) << "the erased line's bytes stayed";
}

TEST(LineStore, TruncateKeepsTheFirstLines)
{
    vcl::LineStore store;
    store.AssignText("a\r\nb\r\nc\r\n");
    store.Truncate(2);
    EXPECT_EQ(store.JoinWithCrLf().View(), "a\r\nb\r\n");
    // The new line takes index 2, which "c" held before the cut.
    store.Append("z");
    EXPECT_EQ(store.FirstContaining("z"), 2);
}

TEST(LineStore, OverheadPerLineStaysSmall)
{
    std::string bytes;
    for (int i = 0; i < 100'000; ++i) bytes += "user" + std::to_string(i) + "@example.org\r\n";
    vcl::LineStore store;
    store.AssignText(bytes);
    // The division drops the remainder, so the check fails from 49 bytes a line, which is
    // 4,900,000 in all.
    EXPECT_LE(store.OverheadBytes() / store.Count(), 48u);
}

}  // namespace
