#pragma once
// Where the committed artwork lies in the source tree.
#include <filesystem>

namespace quenlark::testing {

inline std::filesystem::path AssetsFolder()
{
    return QUENLARK_ASSETS_DIR;
}

}  // namespace quenlark::testing
