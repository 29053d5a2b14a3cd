#include "LineFile.h"

#include "FileStreams.h"

#include <exception>
#include <future>
#include <mutex>

namespace vcl {

namespace {

struct ReadAhead {
    std::string path;
    std::future<LinesRead> lines;  // its destructor waits for the thread
};

std::mutex readAheadMutex;
ReadAhead readAhead;

}  // namespace

LinesRead ReadLines(const std::string& path)
{
    LineStore::Text text;
    LinesRead read;
    // The read faults the pages in as it fills them. Bringing them in first
    // with one call would hold the process's memory map for the whole time,
    // and the program's thread, building the window meanwhile, needs it for
    // every library and font it maps: that made its start slower, not faster.
    const size_t bytesRead = ReadWholeFileShared(path, [&text](size_t size) {
        text.Reserve(size + 1);  // and the zero byte after the last line
        text.ResizeForOverwrite(size);
        return text.Data();
    }, &read.file);
    text.Truncate(bytesRead);
    read.lines.AssignText(std::move(text));
    return read;
}

void ReadLinesAhead(const std::string& path)
{
    const std::lock_guard<std::mutex> hold(readAheadMutex);
    try {
        std::string copy = path;
        readAhead.lines = std::async(std::launch::async, ReadLines, path);
        readAhead.path = std::move(copy);
    } catch (const std::exception&) {
        // No thread to be had (std::system_error), or no memory for one: the
        // load reads the file itself, and meets any error there.
    }
}

std::optional<LinesRead> TakeLinesReadAhead(const std::string& path)
{
    std::future<LinesRead> lines;
    {
        const std::lock_guard<std::mutex> hold(readAheadMutex);
        if (!readAhead.lines.valid() || readAhead.path != path) return std::nullopt;
        lines = std::move(readAhead.lines);
    }
    return lines.get();
}

}  // namespace vcl
