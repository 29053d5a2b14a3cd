// Add, Find and Delete on a list of a million addresses, through the
// program's commands on real controls (the view is told of every change),
// beside the least the same change costs in a plain container.
#include "World.h"
#include "support/AddressBookData.h"

#include "addressbook/AddressCommands.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace quenlark::bench {
namespace {

constexpr const char* kNewAddress = "new.address@example.org";

// ---- Add ----------------------------------------------------------------

// Takes the last address off again, outside the timing, so the list stays at
// a million.
void UndoAdd(Panel& panel)
{
    vcl::TStrings& items = panel.addresses->Items();
    items.Delete(items.Count() - 1);
    Settle();
}

// The first Add after a load may grow the store; that is a figure of its own.
Panel& WarmedUpForAdd()
{
    World& world = TheWorld();
    world.EnsureLoaded();
    world.panel.entry->SetText(kNewAddress);
    AddAddress(*world.panel.entry, *world.panel.addresses);
    UndoAdd(world.panel);
    return world.panel;
}

void AddOurs(benchmark::State& state)
{
    Panel& panel = WarmedUpForAdd();
    for (auto _ : state) {
        TimeOne(state, [&] { AddAddress(*panel.entry, *panel.addresses); });
        UndoAdd(panel);
    }
}

void AddRepaintedOurs(benchmark::State& state)
{
    Panel& panel = WarmedUpForAdd();
    for (auto _ : state) {
        TimeOne(state, [&] {
            AddAddress(*panel.entry, *panel.addresses);
            Settle();
        });
        UndoAdd(panel);
    }
}

// A million addresses as a plain vector of strings, past its growth, as
// the warmed-up store is.
void AddFloor(benchmark::State& state)
{
    World& world = TheWorld();
    world.EnsureLoaded();
    const vcl::TStrings& items = world.panel.addresses->Items();
    std::vector<std::string> lines;
    for (int i = 0; i < items.Count(); ++i) lines.emplace_back(items.View(i));
    lines.emplace_back();
    lines.pop_back();
    const std::string address = kNewAddress;
    for (auto _ : state) {
        TimeOne(state, [&] { lines.push_back(address); });
        lines.pop_back();
    }
}

void FirstAddAfterLoadOurs(benchmark::State& state)
{
    World& world = TheWorld();
    for (auto _ : state) {
        world.panel.addresses->Items().Clear();
        Settle();
        world.EnsureLoaded();
        world.panel.entry->SetText(kNewAddress);
        TimeOne(state, [&] {
            AddAddress(*world.panel.entry, *world.panel.addresses);
            Settle();
        });
        UndoAdd(world.panel);
    }
}

// A full vector of a million spans (as a freshly loaded list is) takes one more.
void FirstAddAfterLoadFloor(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::string_view> spans(kMillion);
        TimeOne(state, [&] { spans.emplace_back(kNewAddress); });
    }
}

// ---- Find ---------------------------------------------------------------

void FindOurs(benchmark::State& state)
{
    World& world = TheWorld();
    world.EnsureLoaded();
    world.panel.entry->SetText(kAbsentAddress);
    for (auto _ : state)
        TimeOne(state, [&] { FindAddress(*world.panel.entry, *world.panel.addresses); });
}

void FindFloor(benchmark::State& state)
{
    const std::string& text = TheWorld().text;
    const std::string_view needle = kAbsentAddress;
    for (auto _ : state) {
        const void* hit = nullptr;
        TimeOne(state, [&] {
            hit = ::memmem(text.data(), text.size(), needle.data(), needle.size());
        });
        benchmark::DoNotOptimize(hit);
        if (hit != nullptr) state.SkipWithError("the absent address occurs in the book");
    }
}

// ---- Delete -------------------------------------------------------------

// Every delete meets the same list: the first address selected before it,
// one address put back at the end after it, both outside the timing.
void SelectFirst(Panel& panel)
{
    panel.addresses->SetItemIndex(0);
    Settle();
}

void UndoDelete(Panel& panel)
{
    panel.addresses->Items().Add(panel.entry->Text());
    Settle();
}

void DeleteOurs(benchmark::State& state)
{
    World& world = TheWorld();
    world.EnsureLoaded();
    Panel& panel = world.panel;
    for (auto _ : state) {
        SelectFirst(panel);
        TimeOne(state, [&] { DeleteAddress(*panel.entry, *panel.addresses); });
        UndoDelete(panel);
    }
}

void DeleteRepaintedOurs(benchmark::State& state)
{
    World& world = TheWorld();
    world.EnsureLoaded();
    Panel& panel = world.panel;
    for (auto _ : state) {
        SelectFirst(panel);
        TimeOne(state, [&] {
            DeleteAddress(*panel.entry, *panel.addresses);
            Settle();
        });
        UndoDelete(panel);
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

}  // namespace

void RegisterCommandBenchmarks()
{
    // The view-bound commands take tens of milliseconds on a million rows,
    // and each is undone outside the timing: few iterations are enough.
    Register("Add/ours", AddOurs, 10);
    Register("Add+repaint/ours", AddRepaintedOurs, 10);
    Register("Add/floor", AddFloor, 200);
    Register("FirstAddAfterLoad/ours", FirstAddAfterLoadOurs, 1);
    Register("FirstAddAfterLoad/floor", FirstAddAfterLoadFloor, 1);
    Register("Find/ours", FindOurs, 20);
    Register("Find/floor", FindFloor, 20);
    Register("Delete/ours", DeleteOurs, 10);
    Register("Delete+repaint/ours", DeleteRepaintedOurs, 10);
    Register("Delete/floor", DeleteFloor, 50);
}

}  // namespace quenlark::bench
