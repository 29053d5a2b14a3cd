#pragma once
// The lines of a list box held in one contiguous store: every line's bytes
// followed by a zero byte in one arena, and one eight-byte span per line. A
// million lines cost two mappings, not a million allocations.
#include "LineSplitter.h"
#include "PageVector.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

namespace vcl {

class LineStore {
public:
    // Bytes in pages of their own: a file's text as read, or the text to save.
    using Text = PageVector<char>;

    size_t Count() const { return spans_.Size(); }
    std::string_view At(size_t index) const;

    void Append(std::string_view line);
    void Erase(size_t index);
    void Clear();
    // Keeps only the first `count` lines.
    void Truncate(size_t count);

    // Replaces the lines with those of `text` by the reading rule: the text
    // ends at its first zero byte; CR LF, a lone CR and a lone LF each end a
    // line; a break at the very end adds no empty line. The buffer becomes
    // the arena, so loading copies nothing; it needs room for one byte more
    // than it holds. Throws std::bad_alloc, keeping the old lines.
    void AssignText(Text text);
    // The same from bytes held elsewhere, which are copied first.
    void AssignText(std::string_view text);
    // The same for a text that arrives piece by piece (see below).
    class Intake;

    // Every line followed by CR LF; an empty store gives no bytes.
    Text JoinWithCrLf() const;

    // The index of the first line that contains `needle` byte for byte, or -1.
    // An empty needle occurs nowhere.
    long long FirstContaining(std::string_view needle) const;

    // Bytes held beyond the lines' own text, for the memory benchmark.
    size_t OverheadBytes() const;

private:
    // Where a line's bytes start in the arena and how many there are, packed
    // in eight bytes: 40 bits of offset (a terabyte of text) and 24 of length.
    // A line of 16 MB or more has the length's highest value here and its
    // real length in the store's table of long lines, under its offset.
    class Span {
    public:
        static constexpr uint64_t kMaxOffset = (uint64_t(1) << 40) - 1;
        static constexpr uint64_t kLong = (uint64_t(1) << 24) - 1;

        Span(uint64_t offset, uint64_t length)
            : bits_(offset | (length < kLong ? length : kLong) << 40) {}
        uint64_t Offset() const { return bits_ & kMaxOffset; }
        // The length, or kLong for a long line.
        uint64_t ShortLength() const { return bits_ >> 40; }

    private:
        uint64_t bits_;
    };
    using LongLines = std::map<uint64_t, uint64_t>;  // offset to length

    uint64_t LengthOf(Span span) const;
    uint64_t EndOf(Span span) const { return span.Offset() + LengthOf(span); }

    // Takes a text cut by the reading rule, which ends at `end`, as the store.
    void Adopt(Text text, size_t end, PageVector<Span> spans, LongLines longLines, size_t lineBytes);
    long long FirstContainingByScan(std::string_view needle) const;
    void RecountGarbage();
    void CompactIfMostlyGarbage();

    Text arena_;
    PageVector<Span> spans_;
    LongLines longLines_;
    size_t garbage_ = 0;  // bytes of the arena that no span covers any more
};

// The lines of a text that arrives piece by piece (a file being read), cut
// by the reading rule as each piece comes in, while the processor still
// holds its bytes: what AssignText makes of the whole text, without a second
// sweep over it.
class LineStore::Intake {
public:
    Intake() = default;
    Intake(const Intake&) = delete;
    Intake& operator=(const Intake&) = delete;

    // Room for a text of at most `size` bytes, to be filled from its start.
    // Throws std::bad_alloc.
    char* Room(size_t size);
    // The room's first `bytes` bytes hold the text now: cuts them. False once
    // the text has ended at a zero byte: nothing after it is wanted.
    bool Arrived(size_t bytes);
    // The text is complete after `bytes` bytes: its lines.
    LineStore Finish(size_t bytes);
    // After Finish: the text ended at a zero byte, before its last byte.
    bool EndedAtZeroByte() const { return endedAtZeroByte_; }

private:
    Text text_;
    PageVector<Span> spans_;
    LongLines longLines_;
    std::optional<LineSplitter<Span, LongLines>> splitter_;  // once there is room
    bool endedAtZeroByte_ = false;
};

}  // namespace vcl
