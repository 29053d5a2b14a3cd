#pragma once
// Cuts a text into lines by the reading rule, in place: each line's first
// break byte becomes its zero byte, and the LF of a CR LF stays behind as a
// byte that no line covers. Spans go straight into the table's pages through
// a cursor; the table grows (by remapping) only when the cursor reaches its
// end. For LineStore alone.
//
// The text may be cut as it arrives: a reader that fills it piece by piece
// says after each piece how much is in (Advance), so each piece is cut while
// the processor still holds its bytes. Cut in one sweep once the whole text
// was in memory, the first look at every 64 bytes waited on memory.
#include "LineBreaks.h"
#include "PageVector.h"

#include <cstddef>
#include <cstdint>

namespace vcl {

template <class Span, class LongLines>
class LineSplitter {
public:
    // `size`: how many bytes the text will hold at most.
    LineSplitter(char* text, size_t size, PageVector<Span>& spans, LongLines& longLines)
        : text_(text), size_(size), spans_(spans), longLines_(longLines)
    {
        spans_.Reserve(size / 32 + 64);  // a guess; a short table grows
        OpenTable(0);
    }

    // The text's first `arrived` bytes are in: cuts them, all but the last
    // byte (a CR's LF may yet come). False once the text has ended at a
    // zero byte: nothing after it is wanted.
    bool Advance(size_t arrived)
    {
        if (end_ != kOpen) return false;
        const size_t ready = arrived < size_ ? (arrived > 0 ? arrived - 1 : 0) : size_;
        for (; block_ + BreakCandidates::kBlock <= ready; block_ += BreakCandidates::kBlock) {
            uint64_t mask = BreakCandidates::Block(text_, block_);
            while (mask != 0) {
                const size_t at = block_ + static_cast<size_t>(__builtin_ctzll(mask));
                mask &= mask - 1;
                switch (AtCandidate(at)) {
                case Found::kBreak: break;
                case Found::kCrLf: mask &= mask - 1; break;  // the LF, if in this block
                case Found::kEnd: end_ = at; return false;
                }
            }
        }
        return true;
    }

    // The text holds `bytes` bytes in all (no more than its size): cuts the
    // rest and gives back where the text ends, at its first zero byte or
    // after its last byte.
    size_t Finish(size_t bytes)
    {
        if (end_ == kOpen) {
            size_ = bytes;
            if (Advance(bytes)) {
                for (size_t at = block_; at < bytes && end_ == kOpen; ++at)
                    if (AtCandidate(at) == Found::kEnd) end_ = at;
            }
            if (end_ == kOpen) end_ = bytes;
        }
        if (lineStart_ < end_) AddLine(end_);
        spans_.Truncate(static_cast<size_t>(next_ - spans_.Data()));
        return end_;
    }

    // The lines' own bytes with their zero bytes.
    size_t LineBytes() const { return lineBytes_; }

private:
    enum class Found { kBreak,
                       kCrLf,
                       kEnd };
    static constexpr size_t kOpen = ~size_t(0);  // no end found yet

    Found AtCandidate(size_t at)
    {
        const char found = text_[at];
        if (at < lineStart_ || !IsBreakByte(found)) return Found::kBreak;  // nothing to do
        if (found == '\0') return Found::kEnd;
        AddLine(at);
        text_[at] = '\0';
        lineStart_ = at + 1;
        if (found != '\r' || lineStart_ >= size_ || text_[lineStart_] != '\n') return Found::kBreak;
        ++lineStart_;
        return Found::kCrLf;
    }

    void AddLine(size_t end)
    {
        const size_t length = end - lineStart_;
        if (length >= Span::kLong) longLines_[lineStart_] = length;
        if (next_ == limit_) GrowTable();
        *next_++ = Span(lineStart_, length);
        lineBytes_ += length + 1;
    }

    void OpenTable(size_t used)
    {
        spans_.ResizeForOverwrite(spans_.Capacity());
        next_ = spans_.Data() + used;
        limit_ = spans_.Data() + spans_.Size();
    }

    void GrowTable()
    {
        const size_t used = static_cast<size_t>(next_ - spans_.Data());
        spans_.Reserve(used + used / 2 + 64);
        OpenTable(used);
    }

    char* const text_;
    size_t size_;
    PageVector<Span>& spans_;
    LongLines& longLines_;
    Span* next_ = nullptr;
    Span* limit_ = nullptr;
    size_t block_ = 0;  // where the next block of 64 bytes to look at starts
    size_t lineStart_ = 0;
    size_t lineBytes_ = 0;
    size_t end_ = kOpen;
};

}  // namespace vcl
