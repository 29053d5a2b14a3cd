#include "AddressBookFile.h"

#include "AddressBookPath.h"
#include "platform/Application.h"
#include "platform/ExecutablePath.h"
#include "platform/LineFile.h"
#include "platform/SysUtils.h"

#include <ctime>

namespace quenlark {

namespace {

// The local time, to the second, as the kept book's name shows it.
std::string TimeStampNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    ::localtime_r(&now, &local);
    char text[32];
    const size_t length = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return std::string(text, length);
}

// "Addresses: N"
std::string CountLine(int count)
{
    return "Addresses: " + std::to_string(count);
}

}  // namespace

void LoadAddressBook(const std::string& path, vcl::TListBox& addresses, vcl::TListBox& log)
{
    addresses.Items().LoadFromFile(path);
    log.Items().Add(CountLine(addresses.Items().Count()));
    addresses.SetItemIndex(0);  // selects nothing in an empty list
}

void ReadAddressBookAhead()
{
    const std::string executable = vcl::ExecutablePathFromSystem();
    if (!executable.empty()) vcl::ReadLinesAhead(AddressBookPathFor(executable));
}

void SaveAddressBook(const std::string& path, vcl::TListBox& addresses)
{
    const std::string stamp = TimeStampNow();
    const std::string kept = addresses.Items().SaveToFile(
        path, [&](const std::string& file, int attempt) { return KeptBookPathFor(file, stamp, attempt); });
    if (!kept.empty()) vcl::Application->ShowWarning(KeptBookWarning(path, kept));
}

std::string KeptBookWarning(const std::string& path, const std::string& keptPath)
{
    return "The address book \"" + vcl::NativePathToAnsi(path) +
           "\" held addresses this window had not read. They were kept in \"" +
           vcl::NativePathToAnsi(keptPath) + "\", and the book now holds the window's list.";
}

}  // namespace quenlark
