#pragma once
// Whole files read and written in one go, byte for byte.
#include <string>
#include <string_view>

namespace quenlark::testing {

// The file's bytes; empty when it cannot be opened. Reads until the end, so
// files that tell no size (under /proc) come whole too, and takes the size
// first, so that files of hundreds of MB come in one read.
std::string ReadFile(const std::string& path);

// Creates or replaces the file with `bytes`; throws std::runtime_error when
// it cannot, so that a case never runs on a file it did not get.
void WriteFile(const std::string& path, std::string_view bytes);

// Writes `bytes` to a new file beside `path` and renames it over `path`, as
// most editors and programs save; throws std::runtime_error when it cannot.
void ReplaceByRename(const std::string& path, std::string_view bytes);

}  // namespace quenlark::testing
