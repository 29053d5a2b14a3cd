// What the addresses cost in memory beyond their own text, loaded into a
// real, shown TListBox: the growth of the resident set across the load and
// the repaint after it, less the bytes of the addresses; for a million, then
// for ten million. A process of its own, so nothing else has touched the
// memory before.
#include "support/AddressBookData.h"
#include "support/Memory.h"
#include "support/ResultRows.h"
#include "tests/support/Files.h"
#include "tests/support/Panel.h"
#include "tests/support/TempFolder.h"

#include "addressbook/AddressBookFile.h"
#include "platform/Application.h"

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string>

namespace {

using namespace quenlark::bench;
using quenlark::testing::Panel;
using quenlark::testing::Settle;
using quenlark::testing::TempFolder;
using quenlark::testing::WriteFile;

struct PerAddress {
    double resident;  // resident set growth, after the view has painted
    double reckoned;  // the store's own reckoning: capacity mapped, touched or not
};

PerAddress Measure(const TempFolder& folder, size_t count)
{
    const std::string bookPath = folder / ("book-" + std::to_string(count) + ".txt");
    size_t addressBytes = 0;
    {
        const std::string text = MakeAddressBookText(count);
        addressBytes = AddressBytesOf(text, count);
        WriteFile(bookPath, text);
    }
    ::malloc_trim(0);  // the generator's buffer must not be counted as ours

    Panel panel(Panel::Placement::AsInTheWindow);
    const double n = static_cast<double>(count);
    const double text = static_cast<double>(addressBytes);
    const double residentBefore = static_cast<double>(ResidentBytes());
    quenlark::LoadAddressBook(bookPath, *panel.addresses, *panel.log);
    const double residentLoaded = static_cast<double>(ResidentBytes());
    Settle();  // the view lays out and paints the first rows
    const double residentShown = static_cast<double>(ResidentBytes());
    const double peak = static_cast<double>(PeakResidentBytes());

    const PerAddress result{(residentShown - residentBefore - text) / n,
                            static_cast<double>(panel.addresses->Items().OverheadBytes()) / n};
    std::printf("%zu addresses, %.0f bytes of text. Bytes per address beyond the text:\n"
                "  by the resident set after the load %.1f, after the view has painted %.1f, "
                "at the peak %.1f (the peak counts the earlier measures too)\n"
                "  as the list reckons its own store %.1f\n",
                count, text, (residentLoaded - residentBefore - text) / n, result.resident,
                (peak - residentBefore - text) / n, result.reckoned);
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string rowsPath = TakeRowsArgument(argc, argv);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    vcl::TApplication application(argc, argv);

    TempFolder folder;
    const PerAddress million = Measure(folder, kMillion);
    const PerAddress tenMillion = Measure(folder, kTenMillion);

    PublishRows(rowsPath, {
                              {"Memory beyond the text, per address, 1,000,000 in a shown TListBox (resident set growth)",
                               Unit::BytesPerAddress,
                               million.resident,
                               std::nullopt,
                               {0, 48}},
                              {"The same as the list reckons its own store (capacity mapped, touched or not)",
                               Unit::BytesPerAddress,
                               million.reckoned,
                               std::nullopt,
                               {}},
                              {"Memory beyond the text, per address, 10,000,000 in a shown TListBox (resident set growth)",
                               Unit::BytesPerAddress,
                               tenMillion.resident,
                               std::nullopt,
                               {0, 48}},
                          });
    return 0;
}
