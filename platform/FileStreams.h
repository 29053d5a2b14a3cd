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
    size_t bytes = 0;     // how many bytes it read (fewer when the file shrank or the reader stopped it)
    FileContent content;  // which file it was, and the digest of the bytes read
};

// Told, after each piece of a read in pieces, how many bytes are in memory
// so far; answers whether to read on.
using ReadOn = std::function<bool(size_t bytesIn)>;

// Reads the file, as it is when it is opened, into the memory that
// `destination(size)` gives for that many bytes. With `readOn` the file comes
// in pieces small enough for the processor's cache, and after each one
// `readOn` may look at it and stop the read (a book that ends at a zero byte
// is read no further: a file of a gigabyte of zeros costs one piece); the
// digest covers only what was read, and covers it as it came from the file,
// before `readOn` sees it. Without `readOn`, the whole file in one read.
// Throws EFOpenError(path, system text) when the file cannot be opened, is a
// folder, is held for writing by another process, or cannot be read; a FIFO,
// socket or device is refused at once, without waiting on it. What
// `destination` and `readOn` throw passes through.
FileRead ReadFileShared(const std::string& path, const std::function<char*(size_t size)>& destination,
                        const ReadOn& readOn = nullptr);
// The whole file into a string, for small files.
std::string ReadWholeFileShared(const std::string& path);

// The full form of a path: a relative one is joined to the current working
// directory. Nothing is resolved on disk.
std::string ExpandFileName(const std::string& path);

}  // namespace vcl
