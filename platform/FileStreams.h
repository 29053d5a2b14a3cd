#pragma once
// Whole-file reading and writing with the share modes of the original
// platform, emulated with open-file-description locks: a reader takes a shared
// lock and fails while another holds the file for writing; a writer holds an
// exclusive lock on the file it replaces for the whole save.
#include <string>
#include <string_view>

namespace vcl {

// Reads every byte the file holds when it is opened, into a string with room
// for `headroomPercent` more, so that a caller who goes on appending does not
// copy the whole text at its first append.
// Throws EFOpenError(path, system text) when the file cannot be opened, is a
// folder, is held for writing by another process, or cannot be read.
std::string ReadWholeFileShared(const std::string& path, unsigned headroomPercent = 0);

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
