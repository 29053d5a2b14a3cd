#pragma once
// The address book's load at creation and save at every close.
#include "platform/StdCtrls.h"

#include <string>

namespace quenlark {

// Fills `addresses` from the file, appends the count line to `log` and
// selects the first address. Errors pass to the caller: a file that cannot
// be opened leaves the list empty, with no count line and no selection.
void LoadAddressBook(const std::string& path, vcl::TListBox& addresses, vcl::TListBox& log);

// Starts reading the book beside the running executable on a helper thread,
// before the window is built; the LoadAddressBook of that path then takes
// the lines read, or the error met, as if it had read the file itself.
void ReadAddressBookAhead();

// Writes every address followed by CR LF. On an error the old file stays.
void SaveAddressBook(const std::string& path, const vcl::TListBox& addresses);

// "Addresses: N"
std::string CountLine(int count);

}  // namespace quenlark
