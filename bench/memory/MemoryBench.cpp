// What a million addresses cost in memory beyond their own text, loaded into
// a real, shown TListBox: the growth of the resident set across the load and
// the repaint after it, less the bytes of the addresses. A process of its
// own, so nothing else has touched the heap before.
#include "support/BenchPanel.h"
#include "support/AddressBookData.h"
#include "support/Memory.h"
#include "support/ResultRows.h"
#include "support/TempFolder.h"

#include "addressbook/AddressBookFile.h"
#include "platform/Application.h"

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string>

int main(int argc, char** argv)
{
    using namespace quenlark::bench;
    const std::string rowsPath = TakeRowsArgument(argc, argv);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    vcl::TApplication application(argc, argv);

    TempFolder folder;
    const std::string bookPath = folder / "book.txt";
    size_t addressBytes = 0;
    {
        const std::string text = MakeAddressBookText(kMillion);
        addressBytes = AddressBytesOf(text, kMillion);
        WriteWholeFile(bookPath, text);
    }
    ::malloc_trim(0);  // the generator's buffer must not be counted as ours

    BenchPanel panel;
    const double count = static_cast<double>(kMillion);
    const double text = static_cast<double>(addressBytes);
    const double residentBefore = static_cast<double>(ResidentBytes());
    const double heapBefore = static_cast<double>(HeapInUseBytes());
    quenlark::LoadAddressBook(bookPath, *panel.addresses, *panel.log);
    const double residentLoaded = static_cast<double>(ResidentBytes());
    Settle();  // the view lays out and paints the first rows
    const double residentShown = static_cast<double>(ResidentBytes());
    const double heapShown = static_cast<double>(HeapInUseBytes());
    const double peak = static_cast<double>(PeakResidentBytes());
    ::malloc_trim(0);  // only to see how much of the growth is the allocator's slack
    const double residentTrimmed = static_cast<double>(ResidentBytes());

    const double perAddress = (residentShown - residentBefore - text) / count;
    const double heapPerAddress = (heapShown - heapBefore - text) / count;
    std::printf("%zu addresses, %.0f bytes of text. Bytes per address beyond the text, by the "
                "resident set:\n"
                "  after the load %.1f; after the view has painted %.1f; the same after "
                "malloc_trim %.1f; at the peak %.1f\n"
                "  by the allocator's count %.1f; as the list reckons its own store %.1f\n",
                kMillion, text, (residentLoaded - residentBefore - text) / count, perAddress,
                (residentTrimmed - residentBefore - text) / count,
                (peak - residentBefore - text) / count,
                heapPerAddress,
                static_cast<double>(panel.addresses->Items().OverheadBytes()) / count);

    PublishRows(rowsPath, {
        {"Memory beyond the text, per address, 1,000,000 in a shown TListBox (resident set growth)",
         Unit::BytesPerAddress, perAddress, std::nullopt, {0, 48}},
        {"The same by the allocator's count (mallinfo2: capacity reserved, touched or not)",
         Unit::BytesPerAddress, heapPerAddress, std::nullopt, {}},
    });
    return 0;
}
