// Load, Save, Add, Find and Delete on a list of a million addresses, each
// measured beside its floor (the least work any program must do for the same
// result) in the same process and the same run, in random interleaved order
// so that a drift of the machine touches both alike; Load and Save again on
// ten million, beside the figures for one. The medians become rows of the
// result table.
#include "MedianReporter.h"
#include "World.h"
#include "support/AddressBookData.h"
#include "support/ResultRows.h"

#include "platform/Application.h"
#include "platform/Dialogs.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace quenlark::bench {
namespace {

// One row of the table: our benchmark, its floor, and what it should reach.
// A figure for ten million addresses is given per million (`oursPer`), beside
// the figure for one million as its floor.
struct Pair {
    const char* ours;
    const char* floor;
    const char* figure;
    Aim aim;
    double oursPer = 1;
};

constexpr double kFrame = 0.016;

// One row a figure, its text cut where it reads best: clang-format leaves them.
// clang-format off
const Pair kPairs[] = {
    {"Load/ours", "Load/floor",
     "Load 1,000,000 addresses, ~30 MB (LoadAddressBook on a shown TListBox, until repainted) "
     "vs read + memchr split into fresh pages",
     {3, 0}},
    {"Load10M/ours", "Load/ours",
     "Load 10,000,000 addresses, ~300 MB, time per million vs the load of 1,000,000", {1.2, 0}, 10},
    {"Load10M/floor", "Load/floor",
     "The load's floor on 10,000,000, time per million vs the floor on 1,000,000", {}, 10},
    {"Save/ours", "Save/floor",
     "Save 1,000,000 addresses (SaveAddressBook: temporary file, fsync, rename) "
     "vs one write + fsync",
     {2, 0}},
    {"SaveInPlace/ours", "Save/floor",
     "Save 1,000,000 addresses in place (the book has a second hard link: write over it, cut, fsync) "
     "vs one write + fsync",
     {2, 0}},
    {"Save10M/ours", "Save/ours",
     "Save 10,000,000 addresses, time per million vs the save of 1,000,000", {1.2, 0}, 10},
    {"Save10M/floor", "Save/floor",
     "The save's floor on 10,000,000, time per million vs the floor on 1,000,000", {}, 10},
    {"Add/ours", "Add/floor",
     "Add on 1,000,000 (AddAddress, view told) vs std::vector<std::string>::push_back",
     {0, kFrame}},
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
     {0, kFrame}},
    {"Delete+repaint/ours", "Delete/floor",
     "Delete the first of 1,000,000, until the list has repainted, vs the same floor", {0, kFrame}},
};
// clang-format on

std::vector<Row> TableRows(const MedianReporter& medians)
{
    std::vector<Row> rows;
    for (const Pair& pair : kPairs) {
        const auto ours = medians.Seconds(pair.ours);
        const auto floor = medians.Seconds(pair.floor);
        if (!ours || !floor) continue;  // filtered out, or failed
        rows.push_back({pair.figure, Unit::Seconds, *ours / pair.oursPer, *floor, pair.aim});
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
    World million(kMillion);
    World tenMillion(kTenMillion);
    SetWorlds(&million, &tenMillion);

    RegisterFileBenchmarks();
    RegisterCommandBenchmarks();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PublishRows(rowsPath, TableRows(reporter));
    SetWorlds(nullptr, nullptr);
    return 0;
}
