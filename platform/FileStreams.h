#pragma once
// Whole-file reading with the share modes of the original platform, emulated
// with open-file-description locks: a reader takes a shared lock and fails
// while another holds the file for writing (FileSave.h takes the exclusive
// one for the whole of a save).
#include "FileDescriptor.h"
#include "FileIdentity.h"

#include <string>

namespace vcl {

// A file open for reading, with a reader's share: nothing can write it (by
// the same rules) while the descriptor stays open.
struct SharedReadFile {
    FileDescriptor fd;
    FileIdentity identity;  // which file it is, as it was when it was opened
    size_t size = 0;        // its size then
};

// Opens the file for reading and takes a reader's share of it. Throws
// EFOpenError(path, system text) when the file cannot be opened, is a folder,
// or is held for writing by another process; a FIFO, socket or device is
// refused at once, without waiting on it.
SharedReadFile OpenSharedForReading(const std::string& path);

// The whole file, as it is when it is opened, into a string, for small
// files. Throws EFOpenError as OpenSharedForReading does, and when the file
// cannot be read.
std::string ReadWholeFileShared(const std::string& path);

// The full form of a path: a relative one is joined to the current working
// directory. Nothing is resolved on disk.
std::string ExpandFileName(const std::string& path);

}  // namespace vcl
