/*
 * Owns a uniquely named folder from construction to destruction and builds paths inside it.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace quenlark::bench {

TempFolder::TempFolder()
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quenlark-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::operator/(std::string_view name) const
{
    return path_ + "/" + std::string(name);
}

}  // namespace quenlark::bench
