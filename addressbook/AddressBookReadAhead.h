#pragma once
// The book beside the executable is read on a helper thread from the
// program's first line, while the window is built; the creation handler's
// load then takes those lines instead of reading the book again. This file is
// the whole of that handover.
#include "platform/LineFile.h"

#include <string>

namespace quenlark {

// Starts reading the book beside the running executable. Called once, by
// main, before the application object exists.
void ReadAddressBookAhead();
// The same for the book at `path` (a test's).
void ReadAddressBookAhead(const std::string& path);

// The lines of the book at `path`: those read ahead when that read was of
// this path (taken once), else read now. Throws what a read now throws
// (EFOpenError, std::bad_alloc), at this call, whichever thread met it.
vcl::LinesRead ReadAddressBook(const std::string& path);

}  // namespace quenlark
