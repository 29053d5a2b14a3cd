#pragma once
#include <string>
#include <string_view>

namespace quenlark {

// The address book lies beside the executable: its full path with the
// extension replaced by ".txt". Only a dot after the last '/' starts an
// extension, so a dot in a folder name never counts.
std::string AddressBookPathFor(std::string_view executablePath);

}  // namespace quenlark
