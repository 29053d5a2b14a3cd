// Load and Save through the program's own steps, beside the least any
// program must do for the same result: read the bytes and cut them into
// lines; write the bytes once and make them durable. The same two steps on
// ten million addresses show how the cost grows.
#include "World.h"
#include "support/AddressBookData.h"
#include "support/FreshPages.h"

#include "addressbook/AddressBookFile.h"

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace quenlark::bench {
namespace {

// Clears the list outside the timing, so that every load starts as the
// program's does: an empty list and memory the process has not used yet.
void LoadOurs(benchmark::State& state, World& world)
{
    Panel& panel = world.panel;
    for (auto _ : state) {
        panel.addresses->Items().Clear();
        panel.log->Items().Clear();
        Settle();
        TimeOne(state, [&] {
            LoadAddressBook(world.bookPath, *panel.addresses, *panel.log);
            Settle();
        });
    }
}

// Cuts the text at every LF (dropping a CR before it) into `lines`, which has
// room for every line there can be; gives back how many it made.
size_t SplitAtLineFeeds(const char* at, const char* end, std::string_view* lines)
{
    size_t count = 0;
    while (at < end) {
        const char* lf = static_cast<const char*>(std::memchr(at, '\n', end - at));
        const char* lineEnd = lf ? lf : end;
        if (lineEnd > at && lineEnd[-1] == '\r') --lineEnd;
        lines[count++] = std::string_view(at, static_cast<size_t>(lineEnd - at));
        at = lf ? lf + 1 : end;
    }
    return count;
}

// The same work into the same kind of memory as ours: the file read into
// fresh pages from the kernel (brought in with one call), then cut at every
// LF into a table of 16-byte views in fresh pages, mapped for as many lines
// as the text could hold and touched only where written. Both mappings go back to the kernel after each run, outside the
// timing, as ours do when the list is cleared.
void LoadFloor(benchmark::State& state, World& world)
{
    for (auto _ : state) {
        std::optional<FreshPages> bytes;
        std::optional<FreshPages> table;
        size_t count = 0;
        TimeOne(state, [&] {
            const int fd = ::open(world.bookPath.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat info {};
            ::fstat(fd, &info);
            const size_t size = static_cast<size_t>(info.st_size);
            bytes.emplace(size + 1, size + 1);
            size_t done = 0;
            for (ssize_t n; done < size && (n = ::read(fd, bytes->Data() + done, size - done)) > 0;)
                done += static_cast<size_t>(n);
            ::close(fd);
            table.emplace((size / 2 + 1) * sizeof(std::string_view), 0);
            count = SplitAtLineFeeds(bytes->Data(), bytes->Data() + done,
                                     reinterpret_cast<std::string_view*>(table->Data()));
        });
        if (count != world.count) state.SkipWithError("the floor split the book wrongly");
    }
}

void SaveOurs(benchmark::State& state, World& world)
{
    world.EnsureLoaded();
    const std::string path = world.folder / "saved-ours.txt";
    for (auto _ : state) TimeOne(state, [&] { SaveAddressBook(path, *world.panel.addresses); });
    if (ReadFile(path) != world.text) state.SkipWithError("the save wrote other bytes");
}

// The same save where the book has a second name: a new file would not keep
// it, so the book is written over in place (write, cut, fsync).
void SaveInPlaceOurs(benchmark::State& state, World& world)
{
    world.EnsureLoaded();
    const std::string path = world.folder / "saved-in-place.txt";
    const std::string secondName = world.folder / "saved-in-place-second-name.txt";
    if (!std::filesystem::exists(secondName)) {
        WriteFile(path, "");
        std::filesystem::create_hard_link(path, secondName);
    }
    for (auto _ : state) TimeOne(state, [&] { SaveAddressBook(path, *world.panel.addresses); });
    if (ReadFile(secondName) != world.text) state.SkipWithError("the save in place wrote other bytes");
}

// One write of the same bytes, from memory that holds them already, and one
// fsync, replacing a file of the same size in the same folder (its old
// blocks are freed in the truncation, as ours are when the rename replaces it).
void SaveFloor(benchmark::State& state, World& world)
{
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
    Register(
        "Load/ours", [](benchmark::State& s) { LoadOurs(s, TheWorld()); }, 1);
    Register(
        "Load/floor", [](benchmark::State& s) { LoadFloor(s, TheWorld()); }, 1);
    Register(
        "Save/ours", [](benchmark::State& s) { SaveOurs(s, TheWorld()); }, 1);
    Register(
        "Save/floor", [](benchmark::State& s) { SaveFloor(s, TheWorld()); }, 1);
    Register(
        "SaveInPlace/ours", [](benchmark::State& s) { SaveInPlaceOurs(s, TheWorld()); }, 1);
    Register(
        "Load10M/ours", [](benchmark::State& s) { LoadOurs(s, TheLargeWorld()); }, 1);
    Register(
        "Load10M/floor", [](benchmark::State& s) { LoadFloor(s, TheLargeWorld()); }, 1);
    Register(
        "Save10M/ours", [](benchmark::State& s) { SaveOurs(s, TheLargeWorld()); }, 1);
    Register(
        "Save10M/floor", [](benchmark::State& s) { SaveFloor(s, TheLargeWorld()); }, 1);
}

}  // namespace quenlark::bench
