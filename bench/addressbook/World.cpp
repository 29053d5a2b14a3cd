#include "World.h"

#include "support/AddressBookData.h"

#include "addressbook/AddressBookFile.h"

namespace quenlark::bench {

namespace {
World* current = nullptr;
constexpr int kRepetitions = 9;
}  // namespace

World::World() : bookPath(folder / "book.txt"), text(MakeAddressBookText(kMillion))
{
    WriteWholeFile(bookPath, text);
}

void World::EnsureLoaded()
{
    if (panel.addresses->Items().Count() == static_cast<int>(kMillion)) return;
    panel.addresses->Items().Clear();
    LoadAddressBook(bookPath, *panel.addresses, *panel.log);
    Settle();
}

World& TheWorld() { return *current; }
void SetWorld(World* world) { current = world; }

void Register(const char* name, void (*function)(benchmark::State&), int iterations)
{
    benchmark::RegisterBenchmark(name, function)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(iterations)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
}

}  // namespace quenlark::bench
