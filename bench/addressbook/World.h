#pragma once
// What the address book benchmarks share: the book on disk and in memory,
// the real controls holding the loaded list, and the way each benchmark is
// timed and registered.
#include "support/BenchPanel.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace quenlark::bench {

struct World {
    World();
    // The list as the program has it right after start: the whole book loaded.
    void EnsureLoaded();

    TempFolder folder;
    std::string bookPath;
    std::string text;  // the book's bytes
    BenchPanel panel;
};

// The one world of the running benchmark program.
World& TheWorld();
void SetWorld(World* world);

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
void Register(const char* name, void (*function)(benchmark::State&), int iterations);

void RegisterFileBenchmarks();
void RegisterCommandBenchmarks();

}  // namespace quenlark::bench
