// Books far larger than a person collects, loaded into the real list box and
// saved back: one line of 100 MB, and ten million addresses; and a book of a
// gigabyte that holds two addresses and then zero bytes.
//
// Kept: every byte. The line stays one address; the ten million stay ten
// million, in order, counted in the activity log; the saved file is the
// loaded one byte for byte (and, after an edit, exactly the edited list).
#include "FaultSupport.h"

#include "platform/AddressSanitizer.h"

#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace quenlark::testing;

class LargeBook : public ::testing::Test {
protected:
    TempFolder folder;
    const std::string book = folder / "quenlark.txt";
    Panel panel;

    std::vector<std::string> Log() const { return ItemsOf(*panel.log); }
};

// 100 MB of every byte value but zero, CR and LF, Cyrillic ones included.
std::string OneHugeLine()
{
    std::string line(100u << 20, '\0');
    unsigned char value = 1;
    for (char& c : line) {
        c = static_cast<char>(value);
        value = static_cast<unsigned char>(value * 5 + 1);  // visits every value
        if (value == 0 || value == '\r' || value == '\n') value = 'x';
    }
    return line;
}

// Ten million addresses "<n>@q", n from 0: about 110 MB.
std::string TenMillionAddresses()
{
    constexpr size_t count = 10'000'000;
    std::string text;
    text.reserve(count * 12);
    char digits[8] = {'0'};
    size_t width = 1;  // the decimal counter counts in place: snprintf is too slow here
    for (size_t n = 0; n < count; ++n) {
        text.append(digits, width).append("@q\r\n");
        size_t i = width;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            std::memmove(digits + 1, digits, width++);
            digits[0] = '1';
        } else {
            ++digits[i - 1];
        }
    }
    return text;
}

TEST_F(LargeBook, OneLineOf100MegabytesStaysOneAddressByteForByte)
{
    const std::string line = OneHugeLine();
    const std::string text = line + "\r\n";
    WriteFile(book, text);

    LoadAddressBook(book, *panel.addresses, *panel.log);
    ASSERT_EQ(panel.addresses->Items().Count(), 1);
    EXPECT_TRUE(panel.addresses->Items().View(0) == line);
    EXPECT_EQ(Log(), std::vector<std::string>{"Addresses: 1"});
    EXPECT_EQ(panel.addresses->ItemIndex(), 0);

    SaveAddressBook(book, *panel.addresses);
    EXPECT_TRUE(ReadFile(book) == text) << "the saved book differs from the loaded one";
}

TEST_F(LargeBook, TenMillionAddressesLoadCountAndSaveByteForByte)
{
    const std::string text = TenMillionAddresses();
    WriteFile(book, text);

    LoadAddressBook(book, *panel.addresses, *panel.log);
    vcl::TStrings& items = panel.addresses->Items();
    ASSERT_EQ(items.Count(), 10'000'000);
    EXPECT_EQ(items.Get(0), "0@q");
    EXPECT_EQ(items.Get(1'234'567), "1234567@q");
    EXPECT_EQ(items.Get(9'999'999), "9999999@q");
    EXPECT_EQ(Log(), std::vector<std::string>{"Addresses: 10000000"});
    EXPECT_EQ(panel.addresses->ItemIndex(), 0);

    SaveAddressBook(book, *panel.addresses);
    EXPECT_TRUE(ReadFile(book) == text) << "the saved book differs from the loaded one";

    // Delete the first, add one: the next save holds exactly that.
    items.Delete(0);
    items.Add("added@q");
    SaveAddressBook(book, *panel.addresses);
    const std::string saved = ReadFile(book);
    EXPECT_EQ(saved.size(), text.size() - 5 + 9);
    EXPECT_TRUE(saved.compare(0, text.size() - 5, text, 5) == 0) << "the kept addresses differ";
    EXPECT_EQ(saved.substr(saved.size() - 9), "added@q\r\n");
}

// Two addresses, then a gigabyte of zero bytes (a sparse file: it takes no
// disk). The text ends at the first zero byte, and so does the read: the
// load, in a child process of its own, grows its memory by a few megabytes,
// not by the gigabyte.
TEST_F(LargeBook, AGigabyteOfZerosAfterTwoAddressesIsNotBroughtIntoMemory)
{
    WriteFile(book, "ann@example.org\r\nbob@example.org\r\n");
    ASSERT_EQ(::truncate(book.c_str(), 1LL << 30), 0);
    const std::optional<std::string> said = InChildWithin(120, [&] {
        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        LoadAddressBook(book, *panel.addresses, *panel.log);
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        return std::to_string(panel.addresses->Items().Count()) + " addresses, " +
               std::to_string((after.ru_maxrss - before.ru_maxrss) / 1024) + " MiB";
    });
    ASSERT_TRUE(said.has_value()) << "the load did not end";
    const size_t comma = said->find(", ");
    ASSERT_NE(comma, std::string::npos) << *said;
    EXPECT_EQ(said->substr(0, comma), "2 addresses");
#ifndef QUENLARK_UNDER_ASAN
    // Under AddressSanitizer the growth includes the shadow of the reserved,
    // never touched room for the whole file: an eighth of a gigabyte.
    EXPECT_LT(std::stol(said->substr(comma + 2)), 64) << "the load grew by " << *said;
#endif
}

}  // namespace
