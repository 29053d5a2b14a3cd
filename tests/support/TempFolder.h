#pragma once
// A fresh folder under the system's temporary folder ($TMPDIR, else /tmp),
// removed with all it holds when it goes out of scope. What a test or a
// benchmark writes never lands in the source tree.
#include <filesystem>
#include <string>
#include <string_view>

namespace quenlark::testing {

class TempFolder {
public:
    // The folder is named `prefix`-XXXXXX; throws std::runtime_error when
    // it cannot be made.
    explicit TempFolder(std::string_view prefix = "quenlark");
    // A test may have taken the owner's rights away: they come back first.
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(std::string_view name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace quenlark::testing
