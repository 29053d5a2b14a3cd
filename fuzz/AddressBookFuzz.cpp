// Fuzzes the address book file through the list box's real file load and
// save (a real file in a private folder, replaced the way a close replaces
// it). For any bytes:
//   - loading never crashes and gives exactly the lines of the reading rule,
//     worked out here step by step, independently of the fast store;
//   - saving those lines writes each followed by CR LF, and loading that file
//     gives the same lines back;
// and for a list made from the input (its first byte splits the rest into
// items; CR, LF and zero bytes dropped, since no such item survives a file),
// saving then loading gives the same list back, byte for byte.
#include "platform/Exceptions.h"
#include "platform/Strings.h"
#include "tests/support/Files.h"
#include "tests/support/ListItems.h"
#include "tests/support/TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quenlark::testing::ItemsOf;
using quenlark::testing::ReadFile;
using quenlark::testing::TempFolder;
using quenlark::testing::WriteFile;
using Lines = std::vector<std::string>;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "address book fuzz: %s\n", what);
    std::abort();
}

void Check(bool kept, const char* what)
{
    if (!kept) Fail(what);
}

// The reading rule in its plainest form: the text ends at the first zero
// byte; every run of bytes up to a CR, LF or the end is a line; then one CR
// and after it one LF are skipped.
Lines ReadByTheRule(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\0'));
    Lines lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = pos;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        lines.emplace_back(bytes.substr(pos, end - pos));
        pos = end;
        if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
    }
    return lines;
}

std::string WrittenForm(const Lines& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The first byte splits the rest into items; bytes that cannot live inside
// an address in the file are dropped.
Lines ListFrom(std::string_view bytes)
{
    Lines items;
    if (bytes.empty()) return items;
    const char separator = bytes.front();
    items.emplace_back();
    for (const char c : bytes.substr(1)) {
        if (c == separator) items.emplace_back();
        else if (c != '\r' && c != '\n' && c != '\0') items.back().push_back(c);
    }
    return items;
}

Lines LoadedFrom(const std::string& path)
{
    vcl::TStrings list;
    list.LoadFromFile(path);
    return ItemsOf(list);
}

void CheckReadingAnyBytes(const TempFolder& folder, std::string_view input)
{
    const std::string path = folder / "read.txt";
    WriteFile(path, input);
    vcl::TStrings list;
    list.LoadFromFile(path);
    const Lines expected = ReadByTheRule(input);
    Check(ItemsOf(list) == expected, "loading differs from the reading rule");

    WriteFile(path, list.WrittenForm().View());
    Check(ReadFile(path) == WrittenForm(expected), "saving a loaded list wrote other bytes");
    Check(LoadedFrom(path) == expected, "a saved list did not load back the same");
}

void CheckWriteThenRead(const TempFolder& folder, std::string_view input)
{
    const Lines items = ListFrom(input);
    vcl::TStrings list;
    for (const std::string& item : items) list.Add(item);
    Check(ItemsOf(list) == items, "the list does not hold what was added");

    const std::string path = folder / "write.txt";
    WriteFile(path, list.WrittenForm().View());
    Check(ReadFile(path) == WrittenForm(items), "saving wrote other bytes");
    Check(LoadedFrom(path) == items, "the list did not come back byte for byte");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One private folder for the whole run, removed when the run ends.
    static const TempFolder folder("quenlark-fuzz");
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        CheckReadingAnyBytes(folder, input);
        CheckWriteThenRead(folder, input);
    } catch (const vcl::Exception& error) {
        // Reading and writing a private folder has no reason to fail.
        std::fprintf(stderr, "address book fuzz: %s\n", error.Message().c_str());
        std::abort();
    }
    return 0;
}
