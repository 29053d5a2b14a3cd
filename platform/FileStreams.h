#pragma once
// Whole-file reading with the share modes of the original platform, emulated
// with open-file-description locks: a reader takes a shared lock and fails
// while another holds the file for writing (FileSave.h takes the exclusive
// one for the whole of a save).
#include "FileIdentity.h"

#include <functional>
#include <string>
#include <string_view>

namespace vcl {

// What a read brought into memory.
struct FileRead {
    size_t bytes = 0;       // how many bytes it read (fewer when the file shrank meanwhile)
    FileContent content;    // which file it was, and the digest of the bytes read
    bool zeroByte = false;  // it stopped at a zero byte (only when asked to)
};

// Reads the file, as it is when it is opened, into the memory that
// `destination(size)` gives for that many bytes. With `stopAtZeroByte` the
// read ends with the piece that holds the file's first zero byte: nothing
// after it is brought into memory (a file of a gigabyte of zeros costs one
// piece), and the digest covers only what was read.
// Throws EFOpenError(path, system text) when the file cannot be opened, is a
// folder, is held for writing by another process, or cannot be read; a FIFO,
// socket or device is refused at once, without waiting on it. What
// `destination` throws passes through.
FileRead ReadFileShared(const std::string& path, const std::function<char*(size_t size)>& destination,
                        bool stopAtZeroByte);
// The whole file into a string, for small files.
std::string ReadWholeFileShared(const std::string& path);

// The full form of a path: a relative one is joined to the current working
// directory. Nothing is resolved on disk.
std::string ExpandFileName(const std::string& path);

}  // namespace vcl
