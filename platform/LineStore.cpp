/*
 * Edits leave dead bytes behind: erasing a line drops its span and adds its bytes to a running
 * garbage count, and once that is large the live lines are copied to a new arena. Bulk text is
 * instead cut where it lies by a splitter, and its buffer is adopted whole. Spans stay in arena
 * order throughout, which the search needs to turn a byte position back into a line index. Views
 * handed out point into the arena, so a later change can leave them dangling.
 */
#include "LineStore.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace vcl {

uint64_t LineStore::LengthOf(Span span) const
{
    const uint64_t length = span.ShortLength();
    // The top value is a marker, so a line of exactly 16,777,215 bytes is looked up in the map
    // too; Append files lengths from that value upwards to match.
    return length < Span::kLong ? length : longLines_.at(span.Offset());
}

std::string_view LineStore::At(size_t index) const
{
    const Span span = spans_[index];
    return std::string_view(arena_.Data() + span.Offset(), LengthOf(span));
}

void LineStore::Append(std::string_view line)
{
    const uint64_t offset = arena_.Size();
    // A larger offset would spill into the length bits of the packed span.
    if (offset > Span::kMaxOffset) throw std::bad_alloc();
    if (line.size() >= Span::kLong) longLines_[offset] = line.size();
    spans_.PushBack(Span(offset, line.size()));
    try {
        arena_.Append(line.data(), line.size());
        arena_.PushBack('\0');
    } catch (...) {
        // Only the arena steps lead here, with the span already pushed. An entry left in
        // longLines_ does no harm: it is read only for a span that carries the marker.
        arena_.Truncate(offset);
        spans_.Truncate(spans_.Size() - 1);
        throw;
    }
}

void LineStore::Erase(size_t index)
{
    // The length is read through the span, so it is counted before the span goes; the extra one is
    // the zero byte.
    garbage_ += LengthOf(spans_[index]) + 1;
    spans_.Erase(index);
    CompactIfMostlyGarbage();
}

void LineStore::Clear()
{
    arena_ = Text();
    spans_ = PageVector<Span>();
    longLines_.clear();
    garbage_ = 0;
}

void LineStore::Truncate(size_t count)
{
    if (count >= spans_.Size()) return;
    spans_.Truncate(count);
    arena_.Truncate(count == 0 ? 0 : EndOf(spans_.Back()) + 1);
    // The cut may have removed dead bytes as well as live ones, so the count is taken afresh.
    RecountGarbage();
    CompactIfMostlyGarbage();
}

void LineStore::AssignText(std::string_view text)
{
    Text copy;
    copy.Reserve(text.size() + 1);
    copy.Append(text.data(), text.size());
    AssignText(std::move(copy));
}

void LineStore::AssignText(Text text)
{
    const size_t size = text.Size();
    if (size > Span::kMaxOffset) throw std::bad_alloc();
    text.Reserve(size + 1);  // the zero byte after the last line
    PageVector<Span> spans;
    LongLines longLines;
    LineSplitter<Span, LongLines> splitter(text.Data(), size, spans, longLines);
    const size_t end = splitter.Finish(size);
    Adopt(std::move(text), end, std::move(spans), std::move(longLines), splitter.LineBytes());
}

void LineStore::Adopt(Text text, size_t end, PageVector<Span> spans, LongLines longLines, size_t lineBytes)
{
    text.ResizeForOverwrite(end + 1);  // within its room: the text stays where it is
    text[end] = '\0';
    arena_ = std::move(text);
    spans_ = std::move(spans);
    longLines_ = std::move(longLines);
    garbage_ = arena_.Size() - lineBytes;
}

char* LineStore::Intake::Room(size_t size)
{
    if (size > Span::kMaxOffset) throw std::bad_alloc();
    text_.Reserve(size + 1);  // the zero byte after the last line
    text_.ResizeForOverwrite(size);
    // Made after the reserve, since growing could move the pages away from the address the
    // splitter is given.
    splitter_.emplace(text_.Data(), size, spans_, longLines_);
    return text_.Data();
}

bool LineStore::Intake::Arrived(size_t bytes) { return splitter_->Advance(bytes); }

LineStore LineStore::Intake::Finish(size_t bytes)
{
    if (!splitter_) Room(0);
    const size_t end = splitter_->Finish(bytes);
    endedAtZeroByte_ = end < bytes;
    LineStore lines;
    lines.Adopt(std::move(text_), end, std::move(spans_), std::move(longLines_), splitter_->LineBytes());
    splitter_.reset();
    return lines;
}

LineStore::Text LineStore::JoinWithCrLf() const
{
    size_t total = 0;
    for (const Span span : spans_) total += LengthOf(span) + 2;
    Text text;
    text.ResizeForOverwrite(total);  // filled once, never zeroed first
    text.Populate(total);
    char* out = text.Data();
    const char* arena = arena_.Data();
    for (const Span span : spans_) {
        const uint64_t length = LengthOf(span);
        std::memcpy(out, arena + span.Offset(), length);
        out += length;
        *out++ = '\r';
        *out++ = '\n';
    }
    return text;
}

long long LineStore::FirstContaining(std::string_view needle) const
{
    if (needle.empty() || spans_.Empty()) return -1;
    if (needle.find('\0') != std::string_view::npos) return FirstContainingByScan(needle);

    // Every line is followed by a zero byte and the needle holds none, so a
    // hit that starts inside a line ends inside it too. Spans are kept in
    // arena order, so the first live hit belongs to the first matching line.
    const char* base = arena_.Data();
    // Starting at the first live line means that some span starts at or before every hit, so the
    // step back from upper_bound stays in range.
    size_t from = spans_[0].Offset();
    const size_t limit = EndOf(spans_.Back());
    while (from < limit) {
        const void* hit = memmem(base + from, limit - from, needle.data(), needle.size());
        if (hit == nullptr) return -1;
        const size_t at = static_cast<size_t>(static_cast<const char*>(hit) - base);
        auto owner = std::upper_bound(spans_.begin(), spans_.end(), at,
                                      [](size_t offset, Span s) { return offset < s.Offset(); });
        --owner;  // the span that starts at or before the hit
        // With live lines at 0 (3 bytes) and 10, a hit at 5 finds the first as owner but ends past
        // 3, so the search resumes at 10.
        if (at + needle.size() <= EndOf(*owner)) return owner - spans_.begin();
        if (owner + 1 == spans_.end()) return -1;
        from = (owner + 1)->Offset();  // the hit lies in the bytes of a deleted line
    }
    return -1;
}

long long LineStore::FirstContainingByScan(std::string_view needle) const
{
    for (size_t i = 0; i < spans_.Size(); ++i)
        if (At(i).find(needle) != std::string_view::npos) return static_cast<long long>(i);
    return -1;
}

void LineStore::RecountGarbage()
{
    garbage_ = arena_.Size();
    for (const Span span : spans_) garbage_ -= LengthOf(span) + 1;
}

void LineStore::CompactIfMostlyGarbage()
{
    // Both limits must be met: 1 MiB dead in a 3 MiB arena stays, 1.5 MiB dead is compacted.
    if (garbage_ < (1u << 20) || garbage_ * 2 < arena_.Size()) return;
    // Everything that can fail first, while the spans still hold the old offsets.
    Text compact;
    // This is the size of the live lines with their zero bytes, so the appends below need no
    // growth that could throw while spans are being rewritten.
    compact.Reserve(arena_.Size() - garbage_);
    LongLines longLines;
    uint64_t offset = 0;
    for (const Span span : spans_) {
        const uint64_t length = LengthOf(span);
        if (length >= Span::kLong) longLines[offset] = length;
        offset += length + 1;
    }
    for (Span& span : spans_) {
        // Still answered from the old map under the old offset, so longLines_ is replaced only
        // after this loop.
        const uint64_t length = LengthOf(span);
        const uint64_t moved = compact.Size();
        compact.Append(arena_.Data() + span.Offset(), length + 1);
        span = Span(moved, length);
    }
    arena_ = std::move(compact);
    longLines_ = std::move(longLines);
    garbage_ = 0;
}

size_t LineStore::OverheadBytes() const
{
    size_t text = 0;
    for (const Span span : spans_) text += LengthOf(span);
    return arena_.Capacity() - text + spans_.Capacity() * sizeof(Span);
}

}  // namespace vcl
