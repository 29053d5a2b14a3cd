#pragma once
// The address book's load at creation and save at every close.
#include "platform/StdCtrls.h"

#include <string>

namespace quenlark {

// Fills `addresses` from the file (the lines read ahead at start when they
// are this file's), appends the count line to `log` and selects the first
// address. Errors pass to the caller: a file that cannot be opened leaves
// the list empty, with no count line and no selection.
void LoadAddressBook(const std::string& path, vcl::TListBox& addresses, vcl::TListBox& log);

// Writes every address followed by CR LF, keeping everything else the book
// has: its owner, group, mode, ACL, extended attributes, its other hard
// links, the symbolic link that leads to it. The book is replaced whole
// where a new file can be given all of that, and written over in place where
// it cannot (see AddressBookSave.cpp). On an error the old book stays.
//
// A book that holds bytes this window neither read nor is about to write
// (the load failed or took it only in part, or another program or another
// copy of this one wrote it since) is kept beside it first
// (KeptBookPathFor), and the user is told where once the save has succeeded.
// At the end of the session a list that was never loaded whole and never
// changed replaces nothing.
void SaveAddressBook(const std::string& path, vcl::TListBox& addresses);

// What the user is told then.
std::string KeptBookWarning(const std::string& path, const std::string& keptPath);

}  // namespace quenlark
