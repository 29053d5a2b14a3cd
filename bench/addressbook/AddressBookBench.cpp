// Load, Save, Add, Find and Delete on a list of a million addresses, each
// measured beside its floor (the least work any program must do for the same
// result) in the same process and the same run, in random interleaved order
// so that a drift of the machine touches both alike.
#include "support/BenchPanel.h"
#include "MedianReporter.h"
#include "support/AddressBookData.h"
#include "support/ResultRows.h"
#include "support/TempFolder.h"

#include "addressbook/AddressBookFile.h"
#include "addressbook/AddressCommands.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quenlark::bench {
namespace {

// Times one call of `step` and reports it as the iteration's time, so that
// the set-up and clean-up around it stay out of the figure.
template <class Step>
void TimeOne(benchmark::State& state, Step&& step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    const auto stop = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
}

// Everything the benchmarks share: the book on disk, its bytes in memory and
// the real controls holding the loaded list.
struct World {
    TempFolder folder;
    std::string bookPath = folder / "book.txt";
    std::string text = MakeAddressBookText(kMillion);
    BenchPanel panel;

    World() { WriteWholeFile(bookPath, text); }

    // The list as the program has it right after start: the whole book loaded.
    void EnsureLoaded()
    {
        if (panel.addresses->Items().Count() == static_cast<int>(kMillion)) return;
        panel.addresses->Items().Clear();
        LoadAddressBook(bookPath, *panel.addresses, *panel.log);
        Settle();
    }
};

World* world = nullptr;

// ---- Load ---------------------------------------------------------------

void LoadOurs(benchmark::State& state)
{
    for (auto _ : state) {
        world->panel.addresses->Items().Clear();  // the program starts with an empty list
        world->panel.log->Items().Clear();
        Settle();
        TimeOne(state, [] {
            LoadAddressBook(world->bookPath, *world->panel.addresses, *world->panel.log);
            Settle();
        });
    }
}

// Reads the file into an uninitialised buffer and cuts it at every LF.
void LoadFloor(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<char[]> bytes;
        std::vector<std::string_view> lines;
        TimeOne(state, [&] {
            const int fd = ::open(world->bookPath.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat info {};
            ::fstat(fd, &info);
            const size_t size = static_cast<size_t>(info.st_size);
            bytes = std::make_unique_for_overwrite<char[]>(size);
            size_t done = 0;
            for (ssize_t n; done < size && (n = ::read(fd, bytes.get() + done, size - done)) > 0;)
                done += static_cast<size_t>(n);
            ::close(fd);
            const char* at = bytes.get();
            const char* end = at + done;
            while (at < end) {
                const char* lf = static_cast<const char*>(std::memchr(at, '\n', end - at));
                const char* next = lf ? lf + 1 : end;
                const char* lineEnd = lf && lf > at && lf[-1] == '\r' ? lf - 1 : (lf ? lf : end);
                lines.emplace_back(at, static_cast<size_t>(lineEnd - at));
                at = next;
            }
        });
        if (lines.size() != kMillion) state.SkipWithError("the floor split the book wrongly");
    }
}

// ---- Save ---------------------------------------------------------------

void SaveOurs(benchmark::State& state)
{
    world->EnsureLoaded();
    const std::string path = world->folder / "saved-ours.txt";
    for (auto _ : state) TimeOne(state, [&] { SaveAddressBook(path, *world->panel.addresses); });
}

// One write of the same bytes and one fsync, to a file in the same folder.
void SaveFloor(benchmark::State& state)
{
    const std::string path = world->folder / "saved-floor.txt";
    for (auto _ : state) {
        TimeOne(state, [&] {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            const ssize_t written = ::write(fd, world->text.data(), world->text.size());
            ::fsync(fd);
            ::close(fd);
            if (written != static_cast<ssize_t>(world->text.size()))
                throw std::runtime_error("the floor's write fell short");
        });
    }
}

// ---- Add ----------------------------------------------------------------

// Takes the last address off again, outside the timing, so the list stays at
// a million.
void UndoAdd()
{
    vcl::TStrings& items = world->panel.addresses->Items();
    items.Delete(items.Count() - 1);
    Settle();
}

// The first Add after a load may grow the store; that is its own figure.
void WarmUpAdd()
{
    world->EnsureLoaded();
    world->panel.entry->SetText("new.address@example.org");
    AddAddress(*world->panel.entry, *world->panel.addresses);
    UndoAdd();
}

void AddOurs(benchmark::State& state)
{
    WarmUpAdd();
    for (auto _ : state) {
        TimeOne(state, [] { AddAddress(*world->panel.entry, *world->panel.addresses); });
        UndoAdd();
    }
}

void AddRepaintedOurs(benchmark::State& state)
{
    WarmUpAdd();
    for (auto _ : state) {
        TimeOne(state, [] {
            AddAddress(*world->panel.entry, *world->panel.addresses);
            Settle();
        });
        UndoAdd();
    }
}

std::vector<std::string> MillionStrings()
{
    std::vector<std::string> lines;
    lines.reserve(kMillion);
    for (int i = 0; i < static_cast<int>(kMillion); ++i) lines.push_back(std::string(world->panel.addresses->Items().View(i)));
    return lines;
}

void AddFloor(benchmark::State& state)
{
    world->EnsureLoaded();
    std::vector<std::string> lines = MillionStrings();
    lines.push_back("warm");  // past the growth, as the warmed-up store is
    lines.pop_back();
    const std::string address = "new.address@example.org";
    for (auto _ : state) {
        TimeOne(state, [&] { lines.push_back(address); });
        lines.pop_back();
    }
}

void FirstAddAfterLoadOurs(benchmark::State& state)
{
    for (auto _ : state) {
        world->panel.addresses->Items().Clear();
        Settle();
        world->EnsureLoaded();
        world->panel.entry->SetText("new.address@example.org");
        TimeOne(state, [] {
            AddAddress(*world->panel.entry, *world->panel.addresses);
            Settle();
        });
        UndoAdd();
    }
}

// A full vector of a million spans (as a freshly loaded list is) takes one more.
void FirstAddAfterLoadFloor(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::string_view> spans(kMillion);
        TimeOne(state, [&] { spans.emplace_back("new.address@example.org"); });
    }
}

// ---- Find ---------------------------------------------------------------

void FindOurs(benchmark::State& state)
{
    world->EnsureLoaded();
    world->panel.entry->SetText(kAbsentAddress);
    for (auto _ : state) {
        TimeOne(state, [] { FindAddress(*world->panel.entry, *world->panel.addresses); });
    }
}

void FindFloor(benchmark::State& state)
{
    const std::string_view needle = kAbsentAddress;
    for (auto _ : state) {
        const void* hit = nullptr;
        TimeOne(state, [&] {
            hit = ::memmem(world->text.data(), world->text.size(), needle.data(), needle.size());
        });
        benchmark::DoNotOptimize(hit);
        if (hit != nullptr) state.SkipWithError("the absent address occurs in the book");
    }
}

// ---- Delete -------------------------------------------------------------

// Selects the first address and puts one back at the end after the delete,
// both outside the timing, so every delete meets the same list.
void BeforeDelete()
{
    world->panel.addresses->SetItemIndex(0);
    Settle();
}

void UndoDelete()
{
    world->panel.addresses->Items().Add(world->panel.entry->Text());
    Settle();
}

void DeleteOurs(benchmark::State& state)
{
    world->EnsureLoaded();
    for (auto _ : state) {
        BeforeDelete();
        TimeOne(state, [] { DeleteAddress(*world->panel.entry, *world->panel.addresses); });
        UndoDelete();
    }
}

void DeleteRepaintedOurs(benchmark::State& state)
{
    world->EnsureLoaded();
    for (auto _ : state) {
        BeforeDelete();
        TimeOne(state, [] {
            DeleteAddress(*world->panel.entry, *world->panel.addresses);
            Settle();
        });
        UndoDelete();
    }
}

// The offsets of a million lines; the first goes.
void DeleteFloor(benchmark::State& state)
{
    std::vector<uint64_t> offsets(kMillion);
    for (size_t i = 0; i < offsets.size(); ++i) offsets[i] = i * 30;
    for (auto _ : state) {
        TimeOne(state, [&] { offsets.erase(offsets.begin()); });
        offsets.push_back(0);
    }
}

// ---- Registration and the table ----------------------------------------

struct Pair {
    const char* ours;
    const char* floor;
    const char* figure;
    Aim aim;
};

constexpr double kFrame = 0.016;

const Pair kPairs[] = {
    {"Load/ours", "Load/floor",
     "Load 1,000,000 addresses, ~30 MB (LoadAddressBook on a shown TListBox, until repainted) "
     "vs read + memchr split",
     {3, 0}},
    {"Save/ours", "Save/floor",
     "Save 1,000,000 addresses (SaveAddressBook: temporary file, fsync, rename) vs one write + fsync",
     {3, 0}},
    {"Add/ours", "Add/floor",
     "Add on 1,000,000 (AddAddress, view told) vs std::vector<std::string>::push_back",
     {3, kFrame}},
    {"Add+repaint/ours", "Add/floor",
     "Add on 1,000,000, until the list has repainted, vs the same floor", {0, kFrame}},
    {"FirstAddAfterLoad/ours", "FirstAddAfterLoad/floor",
     "First Add after the load, until repainted, vs push_back on a full vector of 1,000,000 spans",
     {0, kFrame}},
    {"Find/ours", "Find/floor",
     "Find, no match, on 1,000,000 (FindAddress) vs memmem over the same bytes", {5, 0}},
    {"Delete/ours", "Delete/floor",
     "Delete the first of 1,000,000 (DeleteAddress, view told) vs erasing the first of a "
     "std::vector of 1,000,000 offsets",
     {3, kFrame}},
    {"Delete+repaint/ours", "Delete/floor",
     "Delete the first of 1,000,000, until the list has repainted, vs the same floor", {0, kFrame}},
};

void Register(const char* name, void (*function)(benchmark::State&), int iterations,
              int repetitions)
{
    benchmark::RegisterBenchmark(name, function)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(iterations)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true);
}

void RegisterAll()
{
    constexpr int kRepetitions = 9;
    Register("Load/ours", LoadOurs, 1, kRepetitions);
    Register("Load/floor", LoadFloor, 1, kRepetitions);
    Register("Save/ours", SaveOurs, 1, kRepetitions);
    Register("Save/floor", SaveFloor, 1, kRepetitions);
    Register("Add/ours", AddOurs, 10, kRepetitions);
    Register("Add+repaint/ours", AddRepaintedOurs, 10, kRepetitions);
    Register("Add/floor", AddFloor, 200, kRepetitions);
    Register("FirstAddAfterLoad/ours", FirstAddAfterLoadOurs, 1, kRepetitions);
    Register("FirstAddAfterLoad/floor", FirstAddAfterLoadFloor, 1, kRepetitions);
    Register("Find/ours", FindOurs, 20, kRepetitions);
    Register("Find/floor", FindFloor, 20, kRepetitions);
    Register("Delete/ours", DeleteOurs, 10, kRepetitions);
    Register("Delete+repaint/ours", DeleteRepaintedOurs, 10, kRepetitions);
    Register("Delete/floor", DeleteFloor, 50, kRepetitions);
}

std::vector<Row> TableRows(const MedianReporter& medians)
{
    std::vector<Row> rows;
    for (const Pair& pair : kPairs) {
        const auto ours = medians.Seconds(pair.ours);
        const auto floor = medians.Seconds(pair.floor);
        if (!ours || !floor) continue;  // filtered out, or failed
        rows.push_back({pair.figure, Unit::Seconds, *ours, *floor, pair.aim});
    }
    return rows;
}

// Interleaving is the default here; a later flag on the command line wins.
std::vector<char*> WithDefaultFlags(int argc, char** argv)
{
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args{argv[0], interleave};
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    return args;
}

}  // namespace
}  // namespace quenlark::bench

int main(int argc, char** argv)
{
    using namespace quenlark::bench;
    const std::string rowsPath = TakeRowsArgument(argc, argv);
    std::vector<char*> args = WithDefaultFlags(argc, argv);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    // Real widgets with no display; a benchmark never opens a window on the desktop.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    vcl::TApplication application(count, args.data());
    vcl::SetBeepHandlerForTesting([](unsigned) {});
    World shared;
    world = &shared;

    RegisterAll();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PublishRows(rowsPath, TableRows(reporter));
    world = nullptr;
    return 0;
}
