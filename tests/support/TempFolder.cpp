/*
 * Makes a uniquely named folder on construction and removes it with its contents on destruction,
 * where failures go into an ignored error code because a destructor must not throw.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace quenlark::testing {

TempFolder::TempFolder(std::string_view prefix)
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so after success pattern holds the real name.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace quenlark::testing
