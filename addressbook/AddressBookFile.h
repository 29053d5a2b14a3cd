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
// The save never replaces addresses that the list did not read: when the
// book now at `path` is not the one loaded into it (the load failed, or
// another program or another copy of this one wrote the book since), that
// book is kept beside it first (KeptBookPathFor) and the user is told where,
// once the save has succeeded.
void SaveAddressBook(const std::string& path, vcl::TListBox& addresses);

// What the user is told then.
std::string KeptBookWarning(const std::string& path, const std::string& keptPath);

}  // namespace quenlark
