#include "AddressBookFile.h"

#include "AddressBookPath.h"
#include "platform/LineFile.h"
#include "platform/SysUtils.h"

namespace quenlark {

std::string CountLine(int count)
{
    return "Addresses: " + std::to_string(count);
}

void LoadAddressBook(const std::string& path, vcl::TListBox& addresses, vcl::TListBox& log)
{
    addresses.Items().LoadFromFile(path);
    log.Items().Add(CountLine(addresses.Items().Count()));
    addresses.SetItemIndex(0);  // selects nothing in an empty list
}

void ReadAddressBookAhead()
{
    const std::string executable = vcl::ExecutableFile();
    if (!executable.empty()) vcl::ReadLinesAhead(AddressBookPathFor(executable));
}

void SaveAddressBook(const std::string& path, const vcl::TListBox& addresses)
{
    addresses.Items().SaveToFile(path);
}

}  // namespace quenlark
