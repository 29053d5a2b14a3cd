#include "LineFile.h"

#include "FileStreams.h"

namespace vcl {

LinesRead ReadLines(const std::string& path)
{
    LineStore::Intake intake;
    // The read faults the pages in as it fills them. Bringing them in first
    // with one call would hold the process's memory map for the whole time,
    // and the program's thread, building the window meanwhile, needs it for
    // every library and font it maps: that made its start slower, not faster.
    // Each piece is cut into lines as soon as it is in, and a text that ends
    // at a zero byte stops the read there.
    const FileRead done = ReadFileShared(
        path, [&intake](size_t size) { return intake.Room(size); },
        [&intake](size_t bytesIn) { return intake.Arrived(bytesIn); });
    LinesRead read;
    read.file = done.content;
    read.lines = intake.Finish(done.bytes);
    read.zeroByte = intake.EndedAtZeroByte();
    return read;
}

}  // namespace vcl
