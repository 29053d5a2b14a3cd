#pragma once
// Whole-file reading and writing with the share modes of the original
// platform, emulated with open-file-description locks: a reader takes a shared
// lock and fails while another holds the file for writing; a writer holds an
// exclusive lock on the file it replaces for the whole save.
#include <functional>
#include <string>
#include <string_view>

namespace vcl {

// Reads every byte the file holds when it is opened into the memory that
// `destination(size)` gives for that many bytes, and returns how many bytes
// it read (fewer when the file shrank meanwhile).
// Throws EFOpenError(path, system text) when the file cannot be opened, is a
// folder, is held for writing by another process, or cannot be read; what
// `destination` throws passes through.
size_t ReadWholeFileShared(const std::string& path,
                           const std::function<char*(size_t size)>& destination);
// The same into a string, for small files.
std::string ReadWholeFileShared(const std::string& path);

// Replaces the file at `path` with `bytes` so that a failure at any point
// leaves the old file as it was: the text goes to a temporary file beside it,
// is flushed to disk and renamed over the old one. A symbolic link is
// followed, so the link itself survives.
// Throws EFCreateError(path, system text) when the file or its folder cannot
// be written, and EWriteError when the bytes cannot all be written.
void WriteWholeFileAtomically(const std::string& path, std::string_view bytes);

// The full form of a path: a relative one is joined to the current working
// directory. Nothing is resolved on disk.
std::string ExpandFileName(const std::string& path);

}  // namespace vcl
