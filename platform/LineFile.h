#pragma once
// A file's lines by the reading rule, read now or on a helper thread.
// Reading touches nothing but the file and the lines it makes.
#include "FileIdentity.h"
#include "LineStore.h"

#include <memory>
#include <string>
#include <thread>

namespace vcl {

// A file's lines, which file they were read from and what it held.
struct LinesRead {
    LineStore lines;
    FileContent file;       // the digest covers the bytes read
    bool zeroByte = false;  // the text ended at a zero byte: the lines are not the whole file
};

// Reads the file now, up to its first zero byte (what follows is hardly
// brought into memory). Throws EFOpenError(path, system text) when it cannot
// be opened or read, std::bad_alloc when memory runs out.
LinesRead ReadLines(const std::string& path);

// The same read begun on a helper thread, at a lower priority, while the
// caller does other work. The thread that takes the lines then does the rest
// itself, with a partner thread when much is left: the helper stops after
// the piece it is on, and the two read the pieces still to come while each
// piece that is in is cut into lines, in order.
class LinesReading {
public:
    // Starts reading on a new thread. Throws std::system_error when no
    // thread can be had.
    explicit LinesReading(const std::string& path);
    // Waits for the helper, which finishes the read alone if no one took it.
    ~LinesReading();
    LinesReading(const LinesReading&) = delete;
    LinesReading& operator=(const LinesReading&) = delete;

    // The lines, once all are in; throws what ReadLines throws, whichever
    // thread met it. Once only.
    LinesRead Take();

    // The shared work; defined where it is done.
    class Work;

private:
    std::shared_ptr<Work> work_;
    std::thread early_;
};

}  // namespace vcl
