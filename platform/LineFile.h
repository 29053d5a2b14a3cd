#pragma once
// A file's lines by the reading rule. ReadLines touches nothing but the file
// and the lines it makes, so it may run on a helper thread.
#include "FileIdentity.h"
#include "LineStore.h"

#include <string>

namespace vcl {

// A file's lines, which file they were read from and what it held.
struct LinesRead {
    LineStore lines;
    FileContent file;       // the digest covers the bytes read
    bool zeroByte = false;  // the text ended at a zero byte: the lines are not the whole file
};

// Reads the file now, up to its first zero byte (what follows is never
// brought into memory). Throws EFOpenError(path, system text) when it cannot
// be opened or read, std::bad_alloc when memory runs out.
LinesRead ReadLines(const std::string& path);

}  // namespace vcl
