#pragma once
#include <string>
#include <string_view>

namespace quenlark {

// The address book lies beside the executable: its full path with the
// extension replaced by ".txt". Only a dot after the last '/' starts an
// extension, so a dot in a folder name never counts.
std::string AddressBookPathFor(std::string_view executablePath);

// Where a book that a close must not lose is kept, beside it: its name with
// ".kept-" and the time of the save before the extension, and from the
// second attempt on a number after the time, so that an earlier kept book is
// never overwritten ("quenlark.txt", "20261215-101500", 2 gives
// "quenlark.kept-20261215-101500-2.txt"). The extension stays, so it opens
// as the book does; the program itself never reads it.
std::string KeptBookPathFor(std::string_view bookPath, std::string_view timeStamp, int attempt);

}  // namespace quenlark
