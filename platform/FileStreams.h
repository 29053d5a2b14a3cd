#pragma once
// Whole-file reading and writing with the share modes of the original
// platform, emulated with open-file-description locks: a reader takes a shared
// lock and fails while another holds the file for writing; a writer holds an
// exclusive lock on the file it replaces for the whole save.
#include "FileIdentity.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vcl {

// Reads every byte the file holds when it is opened into the memory that
// `destination(size)` gives for that many bytes, and returns how many bytes
// it read (fewer when the file shrank meanwhile). `identity`, when given,
// receives which file was read.
// Throws EFOpenError(path, system text) when the file cannot be opened, is a
// folder, is held for writing by another process, or cannot be read; a FIFO,
// socket or device is refused at once, without waiting on it. What
// `destination` throws passes through.
size_t ReadWholeFileShared(const std::string& path,
                           const std::function<char*(size_t size)>& destination,
                           FileIdentity* identity = nullptr);
// The same into a string, for small files.
std::string ReadWholeFileShared(const std::string& path);

// What a save keeps of the file it replaces when that is not the file its
// text was made from: content the writer never read is never lost.
struct KeepUnread {
    // The file the text was made from; none when nothing at the path was read.
    std::optional<FileIdentity> read;
    // Where another file is kept, beside `file` (the file the save replaces):
    // the first of keptName(file, 1), keptName(file, 2), ... that is free.
    std::function<std::string(const std::string& file, int attempt)> keptName;
};

struct SaveOutcome {
    FileIdentity written;  // the file the save left at the path
    std::string keptAs;    // where the replaced file was kept; empty when nothing needed keeping
};

// Replaces the file at `path` with `bytes` so that a failure at any point
// leaves the old file as it was: the text goes to a temporary file beside it,
// is flushed to disk and renamed over the old one. A symbolic link is
// followed, so the link itself survives. Only a regular file is replaced.
// With `keep`, a non-empty file at the path that is not the one read is kept
// first (a hard link, or a copy where links are refused), under the same
// exclusive lock, so that two writers cannot both take it for their own.
// Throws EFCreateError(path, system text) when the file or its folder cannot
// be written or the file is a FIFO, socket or device, EFCreateError(kept
// name, system text) when the other file cannot be kept, and EWriteError when
// the bytes cannot all be written. A save that fails leaves everything as it
// was.
SaveOutcome WriteWholeFileAtomically(const std::string& path, std::string_view bytes,
                                     const KeepUnread* keep = nullptr);

// The full form of a path: a relative one is joined to the current working
// directory. Nothing is resolved on disk.
std::string ExpandFileName(const std::string& path);

}  // namespace vcl
