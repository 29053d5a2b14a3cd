#pragma once
// What the address book benchmarks share: the books on disk and in memory,
// the real controls holding a loaded list, and the way each benchmark is
// timed and registered.
#include "tests/support/Files.h"
#include "tests/support/Panel.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

namespace quenlark::bench {

using quenlark::testing::Panel;
using quenlark::testing::ReadFile;
using quenlark::testing::Settle;
using quenlark::testing::TempFolder;
using quenlark::testing::WriteFile;

// One book of `count` addresses and the controls it is loaded into.
struct World {
    explicit World(size_t count);
    // The list as the program has it right after start: the whole book loaded.
    void EnsureLoaded();

    size_t count;
    TempFolder folder;
    std::string bookPath;
    std::string text;  // the book's bytes
    Panel panel{Panel::Placement::AsInTheWindow};
};

// The worlds of the running benchmark program: a book of a million
// addresses, on which every figure is taken, and one of ten million, for how
// the load and the save grow.
World& TheWorld();
World& TheLargeWorld();
void SetWorlds(World* million, World* tenMillion);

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

// Every benchmark: a fixed number of iterations, repeated, manually timed;
// the medians of the repetitions make the table.
void Register(const char* name, std::function<void(benchmark::State&)> function, int iterations);

void RegisterFileBenchmarks();
void RegisterCommandBenchmarks();

}  // namespace quenlark::bench
