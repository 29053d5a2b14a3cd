/*
 * Turns measured figures into Markdown table rows and publishes them. FormatRow joins the cells,
 * choosing units by the row's kind and leaving the verdict to FormatAim. PublishRows prints the
 * rows first and then appends the same text to the file whose path TakeRowsArgument took from the
 * command line.
 */
#include "ResultRows.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace quenlark::bench {

namespace {

// The format must take a double and then a string, in that order; text beyond 63 bytes is cut off.
std::string Printf(const char* format, double value, const char* suffix)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value, suffix);
    return text;
}

// Three significant digits in the largest unit that keeps the number >= 1.
std::string FormatSeconds(double seconds)
{
    struct Scale {
        double factor;
        const char* name;
    };
    const Scale scales[] = {{1, "s"}, {1e-3, "ms"}, {1e-6, "µs"}, {1e-9, "ns"}};
    for (const Scale& scale : scales) {
        const double value = seconds / scale.factor;
        // Nanoseconds accept anything, so zero prints as "0.00 ns". For 0.01234 s, the first value
        // of at least 1 is 12.34 in milliseconds, giving "12.3 ms".
        if (value >= 1 || scale.factor == 1e-9) {
            const char* format = value >= 100 ? "%.0f %s" : value >= 10 ? "%.1f %s"
                                                                        : "%.2f %s";
            return Printf(format, value, scale.name);
        }
    }
    return {};
}

std::string FormatQuantity(Unit unit, double value)
{
    switch (unit) {
    case Unit::Seconds: return FormatSeconds(value);
    case Unit::Bytes: return Printf("%.1f %s", value / (1024.0 * 1024.0), "MiB");
    case Unit::BytesPerAddress: return Printf("%.1f %s", value, "B");
    }
    return {};
}

std::string FormatAim(const Row& row)
{
    std::string text;
    bool met = true;
    if (row.aim.maxRatio > 0) {
        text += Printf("≤ %g%s", row.aim.maxRatio, "×");
        // A ratio bound without a floor counts as missed. With ours 12, floor 10 and a bound of
        // 1.25, 12 ≤ 12.5 is met.
        met = met && row.floor && row.ours <= row.aim.maxRatio * *row.floor;
    }
    if (row.aim.maxOurs > 0) {
        if (!text.empty()) text += ", ";
        text += (row.unit == Unit::Seconds ? "< " : "≤ ") + FormatQuantity(row.unit, row.aim.maxOurs);
        // Times must be strictly below their bound while sizes may equal it, matching the sign
        // printed before the bound.
        met = met && (row.unit == Unit::Seconds ? row.ours < row.aim.maxOurs
                                                : row.ours <= row.aim.maxOurs);
    }
    if (text.empty()) return "— (for reference)";
    return text + (met ? " — met" : " — **missed**");
}

}  // namespace

std::string FormatRow(const Row& row)
{
    const std::string floor = row.floor ? FormatQuantity(row.unit, *row.floor) : "—";
    // A zero floor is still shown in its own column, but its ratio becomes a dash to avoid
    // dividing by zero.
    const std::string ratio =
        row.floor && *row.floor > 0 ? Printf("%.2f%s", row.ours / *row.floor, "×") : "—";
    return "| " + row.figure + " | " + FormatQuantity(row.unit, row.ours) + " | " + floor + " | " +
           ratio + " | " + FormatAim(row) + " |";
}

std::string TakeRowsArgument(int& argc, char** argv)
{
    constexpr const char* kFlag = "--rows=";
    std::string path;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        // Other arguments are moved down in place; kept never passes i, so no unread entry is
        // overwritten. If the flag is repeated, the last one wins.
        if (std::strncmp(argv[i], kFlag, std::strlen(kFlag)) == 0)
            path = argv[i] + std::strlen(kFlag);
        else argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return path;
}

void PublishRows(const std::string& path, const std::vector<Row>& rows)
{
    for (const Row& row : rows) std::printf("%s\n", FormatRow(row).c_str());
    std::fflush(stdout);
    if (path.empty()) return;
    std::ofstream out(path, std::ios::app);
    for (const Row& row : rows) out << FormatRow(row) << '\n';
    // A failed open also ends here, because the stream stays in its failed state through the
    // writes.
    if (!out.flush()) throw std::runtime_error("cannot write the rows to " + path);
}

}  // namespace quenlark::bench
