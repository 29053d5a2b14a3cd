#include "AddressBookFile.h"

#include "AddressBookReadAhead.h"
#include "platform/SysUtils.h"

namespace quenlark {

namespace {

// "Addresses: N"
std::string CountLine(int count)
{
    return "Addresses: " + std::to_string(count);
}

}  // namespace

void LoadAddressBook(const std::string& path, vcl::TListBox& addresses, vcl::TListBox& log)
{
    vcl::TStrings& items = addresses.Items();
    // Until every line is in, whatever is at the path was not read.
    items.SetFileOrigin({path, std::nullopt});
    vcl::LinesRead read = ReadAddressBook(path);
    items.Assign(std::move(read.lines));
    // A book whose text ended at a zero byte has more than the list holds.
    if (!read.zeroByte) items.SetFileOrigin({path, read.file});
    log.Items().Add(CountLine(items.Count()));
    addresses.SetItemIndex(0);  // selects nothing in an empty list
}

std::string KeptBookWarning(const std::string& path, const std::string& keptPath)
{
    return "The address book \"" + vcl::NativePathToAnsi(path) +
           "\" held addresses this window had not read. They were kept in \"" +
           vcl::NativePathToAnsi(keptPath) + "\", and the book now holds the window's list.";
}

}  // namespace quenlark
