#pragma once
// A fresh folder under the temporary folder ($TMPDIR, else /tmp), removed with
// everything in it when the benchmark ends. Generated data never lands in the
// source tree.
#include <string>
#include <string_view>

namespace quenlark::bench {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view name) const;

private:
    std::string path_;
};

}  // namespace quenlark::bench
