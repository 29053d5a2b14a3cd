// Load and Save of a million addresses through the program's own steps,
// beside the least any program must do: read the bytes and cut them into
// lines; write the bytes once and make them durable.
#include "World.h"
#include "support/AddressBookData.h"

#include "addressbook/AddressBookFile.h"

#include <cstring>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quenlark::bench {
namespace {

void LoadOurs(benchmark::State& state)
{
    World& world = TheWorld();
    BenchPanel& panel = world.panel;
    for (auto _ : state) {
        panel.addresses->Items().Clear();  // the program starts with an empty list
        panel.log->Items().Clear();
        Settle();
        TimeOne(state, [&] {
            LoadAddressBook(world.bookPath, *panel.addresses, *panel.log);
            Settle();
        });
    }
}

std::vector<std::string_view> SplitAtLineFeeds(const char* at, const char* end)
{
    std::vector<std::string_view> lines;
    while (at < end) {
        const char* lf = static_cast<const char*>(std::memchr(at, '\n', end - at));
        const char* lineEnd = lf ? lf : end;
        if (lineEnd > at && lineEnd[-1] == '\r') --lineEnd;
        lines.emplace_back(at, static_cast<size_t>(lineEnd - at));
        at = lf ? lf + 1 : end;
    }
    return lines;
}

// Reads the file into an uninitialised buffer and cuts it at every LF.
void LoadFloor(benchmark::State& state)
{
    const std::string& path = TheWorld().bookPath;
    for (auto _ : state) {
        std::unique_ptr<char[]> bytes;
        std::vector<std::string_view> lines;
        TimeOne(state, [&] {
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat info {};
            ::fstat(fd, &info);
            const size_t size = static_cast<size_t>(info.st_size);
            bytes = std::make_unique_for_overwrite<char[]>(size);
            size_t done = 0;
            for (ssize_t n; done < size && (n = ::read(fd, bytes.get() + done, size - done)) > 0;)
                done += static_cast<size_t>(n);
            ::close(fd);
            lines = SplitAtLineFeeds(bytes.get(), bytes.get() + done);
        });
        if (lines.size() != kMillion) state.SkipWithError("the floor split the book wrongly");
    }
}

void SaveOurs(benchmark::State& state)
{
    World& world = TheWorld();
    world.EnsureLoaded();
    const std::string path = world.folder / "saved-ours.txt";
    for (auto _ : state) TimeOne(state, [&] { SaveAddressBook(path, *world.panel.addresses); });
    if (ReadWholeFile(path) != world.text) state.SkipWithError("the save wrote other bytes");
}

// One write of the same bytes and one fsync, to a file in the same folder.
void SaveFloor(benchmark::State& state)
{
    World& world = TheWorld();
    const std::string path = world.folder / "saved-floor.txt";
    for (auto _ : state) {
        TimeOne(state, [&] {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            const ssize_t written = ::write(fd, world.text.data(), world.text.size());
            ::fsync(fd);
            ::close(fd);
            if (written != static_cast<ssize_t>(world.text.size()))
                throw std::runtime_error("the floor's write fell short");
        });
    }
}

}  // namespace

void RegisterFileBenchmarks()
{
    Register("Load/ours", LoadOurs, 1);
    Register("Load/floor", LoadFloor, 1);
    Register("Save/ours", SaveOurs, 1);
    Register("Save/floor", SaveFloor, 1);
}

}  // namespace quenlark::bench
