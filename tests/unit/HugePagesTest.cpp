// A book's text is read into memory offered to the kernel for 2 MB pages, and
// where the kernel grants none it takes small pages as it always could. Each
// row reads a real book of a few megabytes in a child process, which the
// kernel is told (or not) to refuse huge pages, and looks at what the
// kernel's own account (/proc/self/smaps) says of the mapping under the text.
//
// Kept: every line, whatever the kernel grants; the text starts on a 2 MB
// boundary; the mapping may take huge pages exactly when the system's setting
// and the process allow them.
#include "platform/LineFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/prctl.h>

namespace {

using quenlark::testing::InChildWithin;
using quenlark::testing::TempFolder;
using quenlark::testing::WriteFile;

constexpr uintptr_t kHugePage = uintptr_t(2) << 20;
constexpr int kLines = 200'000;

// About 6 MB: three huge pages' worth, with CR LF, LF and CR line ends.
std::string Book()
{
    const char* const ends[] = {"\n", "\r\n", "\r"};
    std::string text;
    for (int n = 0; n < kLines; ++n) text += "address" + std::to_string(n) + "@example.ru" + ends[n % 3];
    return text;
}

// The system-wide setting, "always", "madvise" or "never": the bracketed word
// of the kernel's file; empty where the kernel has no huge pages at all.
std::string SystemSetting()
{
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    std::getline(file, line);
    const size_t open = line.find('['), close = line.find(']');
    return open != std::string::npos && close > open ? line.substr(open + 1, close - open - 1) : "";
}

// The kernel's word on the mapping that holds `address`: whether it may take
// huge pages ("THPeligible"), or nothing when no mapping holds it.
std::optional<int> MayTakeHugePages(const void* address)
{
    std::ifstream smaps("/proc/self/smaps");
    const auto at = reinterpret_cast<uintptr_t>(address);
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        uintptr_t begin = 0, end = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> begin >> dash >> end && dash == '-') {
            inside = begin <= at && at < end;
        } else if (inside && line.rfind("THPeligible:", 0) == 0) {
            return std::stoi(line.substr(12));
        }
    }
    return std::nullopt;
}

struct HugePageCase {
    const char* name;
    bool refusedToTheProcess;  // PR_SET_THP_DISABLE, as a setting of "never" would for everyone
};

void PrintTo(const HugePageCase& row, std::ostream* out) { *out << row.name; }

// The same lines as the list writes them back: each with CR LF.
std::string WrittenBack()
{
    std::string text;
    for (int n = 0; n < kLines; ++n) text += "address" + std::to_string(n) + "@example.ru\r\n";
    return text;
}

// Reads the book in this process and says, in one line, whether the lines
// came back whole, whether the text starts on a 2 MB boundary, and the
// kernel's word on its mapping.
std::string ReadAndLook(const std::string& book)
{
    const vcl::LinesRead read = vcl::ReadLines(book);
    const bool whole = read.lines.Count() == kLines && !read.zeroByte &&
                       read.lines.JoinWithCrLf().View() == WrittenBack();
    const char* const text = read.lines.At(0).data();
    const bool aligned = reinterpret_cast<uintptr_t>(text) % kHugePage == 0;
    const std::optional<int> eligible = MayTakeHugePages(text);
    return std::string(whole ? "whole" : "damaged") + (aligned ? ", aligned" : ", unaligned") +
           (eligible ? ", eligible " + std::to_string(*eligible) : ", in no mapping");
}

class HugePages : public ::testing::TestWithParam<HugePageCase> {
protected:
    std::string ReadInAChild()
    {
        WriteFile(book, Book());
        const bool refuse = GetParam().refusedToTheProcess;
        return InChildWithin(60, [&] {
                   if (refuse && ::prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) != 0) return std::string("no prctl");
                   return ReadAndLook(book);
               })
            .value_or("(still reading after a minute)");
    }

    TempFolder folder;
    const std::string book = folder / "quenlark.txt";
};

TEST_P(HugePages, TheLinesComeBackWholeOnWhateverPagesTheKernelGrants)
{
    const std::string setting = SystemSetting();
    if (setting.empty()) GTEST_SKIP() << "this kernel has no transparent huge pages to grant or refuse";
    // Where the file exists, smaps carries THPeligible (since Linux 5.0).
    const bool mayTake = !GetParam().refusedToTheProcess && (setting == "always" || setting == "madvise");
    EXPECT_EQ(ReadInAChild(), std::string("whole, aligned, eligible ") + (mayTake ? "1" : "0"))
        << "the system setting is \"" << setting << "\"";
}

INSTANTIATE_TEST_SUITE_P(Pages, HugePages,
                         ::testing::Values(HugePageCase{"offered", false},
                                           HugePageCase{"refused_to_the_process", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
