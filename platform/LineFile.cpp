#include "LineFile.h"

#include "FileStreams.h"

namespace vcl {

LinesRead ReadLines(const std::string& path)
{
    LineStore::Text text;
    LinesRead read;
    // The read faults the pages in as it fills them. Bringing them in first
    // with one call would hold the process's memory map for the whole time,
    // and the program's thread, building the window meanwhile, needs it for
    // every library and font it maps: that made its start slower, not faster.
    // And a read that stops at a zero byte never touches the pages after it.
    const FileRead done = ReadFileShared(
        path, [&text](size_t size) {
            text.Reserve(size + 1);  // and the zero byte after the last line
            text.ResizeForOverwrite(size);
            return text.Data();
        },
        true);
    text.Truncate(done.bytes);
    read.file = done.content;
    read.zeroByte = done.zeroByte;
    read.lines.AssignText(std::move(text));
    return read;
}

}  // namespace vcl
