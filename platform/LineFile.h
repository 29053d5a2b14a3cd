#pragma once
// A file's lines by the reading rule: read now, or read ahead on a helper
// thread while the program builds its window.
//
// A read ahead is invisible until it is taken: taking it gives exactly the
// lines, or throws exactly the error (EFOpenError, std::bad_alloc), that
// reading the file at that moment would have. The helper thread touches
// nothing but the file and the lines it makes, and hands them over through a
// future; everything else stays on the program's one thread.
#include "FileIdentity.h"
#include "LineStore.h"

#include <optional>
#include <string>

namespace vcl {

// A file's lines, and which file they were read from.
struct LinesRead {
    LineStore lines;
    FileIdentity file;
};

// Reads the file now. Throws EFOpenError(path, system text) when it cannot
// be opened or read, std::bad_alloc when memory runs out.
LinesRead ReadLines(const std::string& path);

// Starts reading the file on a helper thread. A read ahead that is never
// taken is waited for and dropped when the program ends.
void ReadLinesAhead(const std::string& path);

// The lines read ahead from `path`, once the read has ended; rethrows the
// error it met. Nothing when no read of that path was started, or it was
// taken already.
std::optional<LinesRead> TakeLinesReadAhead(const std::string& path);

}  // namespace vcl
