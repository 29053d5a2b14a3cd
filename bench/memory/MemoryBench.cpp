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
    const size_t residentBefore = ResidentBytes();
    const size_t heapBefore = HeapInUseBytes();
    quenlark::LoadAddressBook(bookPath, *panel.addresses, *panel.log);
    Settle();
    const size_t residentAfter = ResidentBytes();
    const size_t heapAfter = HeapInUseBytes();
    const size_t peak = PeakResidentBytes();

    const double count = static_cast<double>(kMillion);
    const double perAddress =
        (static_cast<double>(residentAfter) - static_cast<double>(residentBefore) -
         static_cast<double>(addressBytes)) / count;
    const double heapPerAddress =
        (static_cast<double>(heapAfter) - static_cast<double>(heapBefore) -
         static_cast<double>(addressBytes)) / count;
    std::printf("addresses %zu, their text %zu bytes; resident %zu -> %zu bytes (peak %zu); "
                "heap in use %zu -> %zu bytes; the list reports %zu bytes of overhead\n",
                kMillion, addressBytes, residentBefore, residentAfter, peak, heapBefore, heapAfter,
                panel.addresses->Items().OverheadBytes());

    PublishRows(rowsPath, {
        {"Memory beyond the text, per address, 1,000,000 in a shown TListBox (resident set growth)",
         Unit::BytesPerAddress, perAddress, std::nullopt, {0, 48}},
        {"The same by the allocator's count (mallinfo2)", Unit::BytesPerAddress, heapPerAddress,
         std::nullopt, {}},
    });
    return 0;
}
