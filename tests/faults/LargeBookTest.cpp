// Books far larger than a person collects, loaded into the real list box and
// saved back: one line of 100 MB, and ten million addresses.
//
// Kept: every byte. The line stays one address; the ten million stay ten
// million, in order, counted in the activity log; the saved file is the
// loaded one byte for byte (and, after an edit, exactly the edited list).
#include "FaultSupport.h"

#include <cstring>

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

}  // namespace
