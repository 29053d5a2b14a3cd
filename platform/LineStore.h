#pragma once
// The lines of a list box held in one contiguous store: every line's bytes
// followed by a zero byte in one arena, and one small span per line. A million
// lines cost two allocations, not a million.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class LineStore {
public:
    size_t Count() const { return spans_.size(); }
    std::string_view At(size_t index) const;

    void Append(std::string_view line);
    void Erase(size_t index);
    void Clear();
    // Keeps only the first `count` lines.
    void Truncate(size_t count);

    // Replaces the lines with those of `text` by the reading rule: the text
    // ends at its first zero byte; CR LF, a lone CR and a lone LF each end a
    // line; a break at the very end adds no empty line. The buffer becomes
    // the arena, so loading copies nothing.
    void AssignText(std::string text);

    // Every line followed by CR LF; an empty store gives no bytes.
    std::string JoinWithCrLf() const;

    // The index of the first line that contains `needle` byte for byte, or -1.
    // An empty needle occurs nowhere.
    long long FirstContaining(std::string_view needle) const;

    // Bytes held beyond the lines' own text, for the memory benchmark.
    size_t OverheadBytes() const;

private:
    struct Span {
        uint64_t offset;
        uint64_t length;
    };

    long long FirstContainingByScan(std::string_view needle) const;
    void RecountGarbage();
    void CompactIfMostlyGarbage();

    std::string arena_;
    std::vector<Span> spans_;
    size_t garbage_ = 0;  // bytes of the arena that no span covers any more
};

}  // namespace vcl
