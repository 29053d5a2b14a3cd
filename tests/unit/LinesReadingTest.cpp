// A file's lines read by more than one thread: a helper begins, the thread
// that takes the lines joins it (and may start a partner), each piece of the
// file is read by whichever comes first and cut in order. Whenever the lines
// are taken, they are the lines the reading rule makes of the whole text,
// and the digest is that of the bytes as they were in the file.
#include "platform/ContentDigest.h"
#include "platform/Exceptions.h"
#include "platform/LineFile.h"
#include "tests/support/ErrorText.h"
#include "tests/support/Files.h"
#include "tests/support/ListItems.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

using namespace quenlark::testing;
using Lines = std::vector<std::string>;

constexpr size_t kPiece = 256 << 10;  // the reader's piece, where breaks are worth placing

// About 6 MB of addresses of every length from 1 to 97, with every kind of
// break, and a CR LF cut by the end of the first piece.
std::string ManyPieces()
{
    const char* const breaks[] = {"\r\n", "\n", "\r"};
    std::string text;
    for (size_t n = 0; text.size() < (6u << 20); ++n) {
        if (text.size() + 2 == kPiece - 1) text += "\r\n";  // the CR last in the piece, its LF first in the next
        text += std::string(n % 97 + 1, static_cast<char>('a' + n % 26)) + breaks[n % 3];
    }
    return text;
}

uint64_t DigestOf(std::string_view bytes)
{
    vcl::ContentDigest digest;
    digest.Add(bytes);
    return digest.Value();
}

struct TakingCase {
    const char* name;
    std::string text;
    bool endsAtZeroByte;
};

void PrintTo(const TakingCase& row, std::ostream* out) { *out << row.name; }

class LinesReading : public ::testing::TestWithParam<TakingCase> {
protected:
    // The lines the rule makes of the text in one sweep, with no pieces.
    Lines Expected() const
    {
        vcl::LineStore store;
        store.AssignText(GetParam().text);
        return ItemsOf(store);
    }

    TempFolder folder;
    const std::string book = folder / "book.txt";
};

// Taken at once (the taker may open the file itself), soon (the helper has
// read some), and late (it has read all); each many times over, for the
// threads to meet at different places.
TEST_P(LinesReading, GiveTheLinesOfTheWholeTextWhenEverTaken)
{
    const TakingCase& row = GetParam();
    WriteFile(book, row.text);
    const Lines expected = Expected();
    for (const int waitMicroseconds : {0, 300, 3000, 50'000}) {
        for (int round = 0; round < 10; ++round) {
            vcl::LinesReading reading(book);
            std::this_thread::sleep_for(std::chrono::microseconds(waitMicroseconds));
            const vcl::LinesRead read = reading.Take();
            ASSERT_EQ(ItemsOf(read.lines), expected) << "taken after " << waitMicroseconds << " us";
            ASSERT_EQ(read.zeroByte, row.endsAtZeroByte);
            if (!row.endsAtZeroByte) {
                ASSERT_EQ(read.file.digest, DigestOf(row.text));
            }
        }
    }
}

TEST_P(LinesReading, NeverTakenTheReadEndsAlone)
{
    WriteFile(book, GetParam().text);
    {
        vcl::LinesReading reading(book);
    }  // waits for the helper, which must finish on its own
    EXPECT_EQ(ItemsOf(vcl::ReadLines(book).lines), Expected());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LinesReading,
    ::testing::Values(TakingCase{"empty", "", false}, TakingCase{"one_line", "a@b\r\n", false},
                      TakingCase{"many_pieces", ManyPieces(), false},
                      TakingCase{"exactly_two_pieces", std::string(2 * kPiece - 2, 'x') + "\r\n", false},
                      TakingCase{"zero_byte_in_a_later_piece",
                                 ManyPieces().substr(0, 3 * kPiece + 5) + '\0' + ManyPieces(), true}),
    [](const auto& info) { return std::string(info.param.name); });

// What cannot be read fails the taking with the read's own message, and a
// FIFO is refused at once rather than waited on.
TEST(LinesReadingErrors, TheTakingThrowsWhatTheReadMet)
{
    TempFolder folder;
    const std::string missing = folder / "missing.txt";
    const std::string fifo = folder / "fifo.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Row {
        std::string path;
        std::string said;
    };
    for (const Row& row : {Row{missing, "Cannot open file \"" + missing + "\". No such file or directory"},
                           Row{folder.Path().string(), "Cannot open file \"" + folder.Path().string() +
                                                           "\". Is a directory"},
                           Row{fifo, "Cannot open file \"" + fifo + "\". No such device or address"}}) {
        vcl::LinesReading reading(row.path);
        EXPECT_EQ(MessageOf([&] { reading.Take(); }), row.said);
        EXPECT_EQ(MessageOf([&] { vcl::ReadLines(row.path); }), row.said);
    }
}

}  // namespace
