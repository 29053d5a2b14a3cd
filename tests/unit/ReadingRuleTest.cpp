// How the bytes of an address book become lines, and how lines become bytes.
#include "platform/LineStore.h"
#include "tests/support/ListItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using quenlark::testing::ItemsOf;

Lines Read(const std::string& bytes)
{
    vcl::LineStore store;
    store.AssignText(bytes);
    return ItemsOf(store);
}

// The lines of `bytes` given to an intake `piece` bytes at a time, as a file
// read in pieces is, into room that holds line feeds until the bytes arrive:
// a look at bytes that have not arrived would find them. Says whether the
// text ended at a zero byte.
Lines ReadInPieces(const std::string& bytes, size_t piece, bool& endedAtZeroByte)
{
    vcl::LineStore::Intake intake;
    char* const room = intake.Room(bytes.size());
    std::memset(room, '\n', bytes.size());
    size_t in = 0;
    while (in < bytes.size()) {
        const size_t take = std::min(piece, bytes.size() - in);
        std::memcpy(room + in, bytes.data() + in, take);
        in += take;
        if (!intake.Arrived(in)) break;
    }
    const vcl::LineStore store = intake.Finish(in);
    endedAtZeroByte = intake.EndedAtZeroByte();
    return ItemsOf(store);
}

struct ReadingCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

class ReadingRule : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingRule, GivesTheLinesTheRuleSays)
{
    EXPECT_EQ(Read(GetParam().bytes), GetParam().lines);
}

// The text is searched for breaks in blocks of 64 bytes: every case must give
// the same lines wherever its bytes fall in a block, so it is read again
// behind every length of plain bytes up to two blocks and a half. Those bytes
// join its first line (or make one, where it gave none).
TEST_P(ReadingRule, GivesTheSameLinesAtEveryPlaceInABlock)
{
    for (size_t padding = 1; padding <= 160; ++padding) {
        std::string pad(padding, 'x');
        for (size_t i = 0; i < padding; i += 7) pad[i] = '\t';  // a control byte that ends no line
        Lines expected = GetParam().lines;
        if (expected.empty()) expected.emplace_back();
        expected.front() = pad + expected.front();
        ASSERT_EQ(Read(pad + GetParam().bytes), expected) << "behind " << padding << " bytes";
    }
}

// A book is cut into lines as it is read, piece by piece: every case must
// give the same lines however its bytes are cut into pieces, with its breaks
// (a CR LF too) on either side of a piece's end and of a block's.
TEST_P(ReadingRule, GivesTheSameLinesWhenTheTextArrivesInPieces)
{
    const bool holdsZeroByte = GetParam().bytes.find('\0') != std::string::npos;
    for (const size_t padding : {0, 61, 62, 63, 64, 127}) {
        const std::string bytes = std::string(padding, 'x') + GetParam().bytes;
        const Lines expected = Read(bytes);
        for (size_t piece = 1; piece <= 70; ++piece) {
            bool endedAtZeroByte = false;
            ASSERT_EQ(ReadInPieces(bytes, piece, endedAtZeroByte), expected)
                << "behind " << padding << " bytes, in pieces of " << piece;
            ASSERT_EQ(endedAtZeroByte, holdsZeroByte) << "behind " << padding << " bytes, in pieces of " << piece;
        }
    }
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Bytes, ReadingRule,
    ::testing::Values(
        ReadingCase{"empty", "", {}},
        ReadingCase{"crlf", "a\r\nb\r\n", {"a", "b"}},
        ReadingCase{"lone_lf", "a\nb\n", {"a", "b"}},
        ReadingCase{"lone_cr", "a\rb\r", {"a", "b"}},
        ReadingCase{"no_final_break", "a\r\nb", {"a", "b"}},
        ReadingCase{"only_crlf", "\r\n", {""}},
        ReadingCase{"lf_cr_is_two_breaks", "a\n\rb", {"a", "", "b"}},
        ReadingCase{"cr_cr_lf_is_two_breaks", "a\r\r\nb", {"a", "", "b"}},
        ReadingCase{"empty_lines_inside", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        ReadingCase{"blanks_and_duplicates_kept", " a \r\n a \r\n\tb\r\n", {" a ", " a ", "\tb"}},
        ReadingCase{"zero_byte_ends_text", "ab\0cd\r\nef\r\n"s, {"ab"}},
        ReadingCase{"zero_byte_first", "\0abc"s, {}},
        ReadingCase{"zero_byte_after_break", "a\r\n\0b"s, {"a"}},
        ReadingCase{"utf8_bom_is_text", "\xEF\xBB\xBF"
                                        "a\r\n",
                    {"\xEF\xBB\xBF"
                     "a"}},
        ReadingCase{"upper_half_bytes_kept", "\xC0\xFF\x80\x98\r\n", {"\xC0\xFF\x80\x98"}},
        ReadingCase{"break_at_end_adds_nothing", "a\n", {"a"}},
        ReadingCase{"two_breaks_at_end", "a\r\n\r\n", {"a", ""}},
        ReadingCase{"lone_lf_only", "\n", {""}},
        ReadingCase{"lone_cr_only", "\r", {""}}),
    [](const auto& info) { return std::string(info.param.name); });

struct WritingCase {
    const char* name;
    Lines lines;
    std::string bytes;
};

class WritingRule : public ::testing::TestWithParam<WritingCase> {};

TEST_P(WritingRule, EndsEveryLineWithCrLf)
{
    vcl::LineStore store;
    for (const std::string& line : GetParam().lines) store.Append(line);
    EXPECT_EQ(store.JoinWithCrLf().View(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WritingRule,
    ::testing::Values(
        WritingCase{"empty_list_is_zero_bytes", {}, ""},
        WritingCase{"one", {"a"}, "a\r\n"},
        WritingCase{"empty_address_is_bare_break", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
        WritingCase{"bytes_unchanged", {" \xC0\xFF\t"}, " \xC0\xFF\t\r\n"},
        WritingCase{"embedded_break_written_as_is", {"a\rb"}, "a\rb\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadingRule, WrittenFormReadsBackToTheSameLines)
{
    const std::string mixed = "one\rtwo\nthree\r\n\n\rfour";
    vcl::LineStore store;
    store.AssignText(mixed);
    const Lines first = Read(mixed);
    EXPECT_EQ(Read(std::string(store.JoinWithCrLf().View())), first);
}

TEST(ReadingRule, AMillionLinesAreAllKept)
{
    std::string bytes;
    for (int i = 0; i < 1'000'000; ++i) bytes += "user" + std::to_string(i) + "@example.org\r\n";
    vcl::LineStore store;
    store.AssignText(bytes);
    ASSERT_EQ(store.Count(), 1'000'000u);
    EXPECT_EQ(store.At(0), "user0@example.org");
    EXPECT_EQ(store.At(999'999), "user999999@example.org");
    EXPECT_EQ(store.JoinWithCrLf().View(), bytes);
}

}  // namespace
