/*
 * Holds pointers to the two worlds, owned by main, and gives every benchmark the same manual
 * timing and repetitions.
 */
#include "World.h"

#include "support/AddressBookData.h"

#include "addressbook/AddressBookFile.h"

namespace quenlark::bench {

namespace {
World* million = nullptr;
World* tenMillion = nullptr;
constexpr int kRepetitions = 9;
}  // namespace

// The folder is declared before bookPath, so it exists when the path is built from it.
World::World(size_t count)
    : count(count), bookPath(folder / "book.txt"), text(MakeAddressBookText(count))
{
    WriteFile(bookPath, text);
}

void World::EnsureLoaded()
{
    // Only the count is compared; a list of the right length stays as it is.
    if (panel.addresses->Items().Count() == static_cast<int>(count)) return;
    panel.addresses->Items().Clear();
    LoadAddressBook(bookPath, *panel.addresses, *panel.log);
    Settle();
}

// Valid only between main's two SetWorlds calls.
World& TheWorld() { return *million; }
World& TheLargeWorld() { return *tenMillion; }

void SetWorlds(World* oneMillion, World* tenMillions)
{
    million = oneMillion;
    tenMillion = tenMillions;
}

void Register(const char* name, std::function<void(benchmark::State&)> function, int iterations)
{
    // With 10 iterations, 9 repetitions time 90 steps; the median is the fifth of nine means.
    benchmark::RegisterBenchmark(name, std::move(function))
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(iterations)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
}

}  // namespace quenlark::bench
