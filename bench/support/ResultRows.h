#pragma once
// The rows of the one result table: a figure, ours, its floor, the ratio and
// the aim with whether it was met. Every benchmark program appends its rows
// to the file named by --rows=FILE; scripts/bench prints them under a header.
#include <optional>
#include <string>
#include <vector>

namespace quenlark::bench {

enum class Unit { Seconds,
                  Bytes,
                  BytesPerAddress };

// What a figure should reach; a zero bound is no bound.
struct Aim {
    double maxRatio = 0;  // ours / floor at most this
    double maxOurs = 0;   // ours below this, in the figure's unit
};

struct Row {
    std::string figure;
    Unit unit = Unit::Seconds;
    double ours = 0;
    std::optional<double> floor;
    Aim aim;
};

std::string FormatRow(const Row& row);

// Takes --rows=FILE out of argv (so that other parsers never see it) and
// gives back FILE, or an empty string when it is absent.
std::string TakeRowsArgument(int& argc, char** argv);

// Prints the rows and, when `path` is not empty, appends them to that file.
void PublishRows(const std::string& path, const std::vector<Row>& rows);

}  // namespace quenlark::bench
