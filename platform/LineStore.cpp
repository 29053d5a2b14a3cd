#include "LineStore.h"

#include <algorithm>
#include <cstring>

namespace vcl {

std::string_view LineStore::At(size_t index) const
{
    const Span& span = spans_[index];
    return std::string_view(arena_.data() + span.offset, span.length);
}

void LineStore::Append(std::string_view line)
{
    spans_.push_back({arena_.size(), line.size()});
    arena_.append(line);
    arena_.push_back('\0');
}

void LineStore::Erase(size_t index)
{
    garbage_ += spans_[index].length + 1;
    spans_.erase(spans_.begin() + static_cast<std::ptrdiff_t>(index));
    CompactIfMostlyGarbage();
}

void LineStore::Clear()
{
    arena_.clear();
    spans_.clear();
    garbage_ = 0;
}

void LineStore::Truncate(size_t count)
{
    if (count >= spans_.size()) return;
    spans_.resize(count);
    arena_.resize(count == 0 ? 0 : spans_.back().offset + spans_.back().length + 1);
    RecountGarbage();
    CompactIfMostlyGarbage();
}

namespace {

// Finds the next CR or LF at or after `from`, remembering where each was last
// seen so that every byte is scanned about once.
class BreakFinder {
public:
    BreakFinder(const char* text, size_t end)
        : text_(text), end_(end), nextCr_(Find('\r', 0)), nextLf_(Find('\n', 0)) {}

    size_t Next(size_t from)
    {
        if (nextCr_ < from) nextCr_ = Find('\r', from);
        if (nextLf_ < from) nextLf_ = Find('\n', from);
        return std::min(nextCr_, nextLf_);
    }

private:
    size_t Find(char c, size_t from) const
    {
        const void* hit = std::memchr(text_ + from, c, end_ - from);
        return hit ? static_cast<size_t>(static_cast<const char*>(hit) - text_) : end_;
    }

    const char* text_;
    size_t end_;
    size_t nextCr_;
    size_t nextLf_;
};

}  // namespace

void LineStore::AssignText(std::string text)
{
    const void* zero = std::memchr(text.data(), '\0', text.size());
    const size_t end = zero ? static_cast<size_t>(static_cast<const char*>(zero) - text.data())
                            : text.size();
    text.resize(end);
    text.push_back('\0');  // terminates the last line when it has no break

    spans_.clear();
    BreakFinder breaks(text.data(), end);
    size_t pos = 0;
    while (pos < end) {
        const size_t lineEnd = breaks.Next(pos);
        spans_.push_back({pos, lineEnd - pos});
        size_t next = lineEnd;
        if (next < end && text[next] == '\r') ++next;
        if (next < end && text[next] == '\n') ++next;
        text[lineEnd] = '\0';
        pos = next;
    }
    arena_ = std::move(text);
    RecountGarbage();
}

std::string LineStore::JoinWithCrLf() const
{
    size_t total = 0;
    for (const Span& span : spans_) total += span.length + 2;
    std::string text;
    text.reserve(total);  // filled once, never zeroed first
    for (const Span& span : spans_) {
        text.append(arena_, span.offset, span.length);
        text.append("\r\n", 2);
    }
    return text;
}

long long LineStore::FirstContaining(std::string_view needle) const
{
    if (needle.empty() || spans_.empty()) return -1;
    if (needle.find('\0') != std::string_view::npos) return FirstContainingByScan(needle);

    // Every line is followed by a zero byte and the needle holds none, so a
    // hit that starts inside a line ends inside it too. Spans are kept in
    // arena order, so the first live hit belongs to the first matching line.
    const char* base = arena_.data();
    size_t from = spans_.front().offset;
    const size_t limit = spans_.back().offset + spans_.back().length;
    while (from < limit) {
        const void* hit = memmem(base + from, limit - from, needle.data(), needle.size());
        if (hit == nullptr) return -1;
        const size_t at = static_cast<size_t>(static_cast<const char*>(hit) - base);
        auto owner = std::upper_bound(spans_.begin(), spans_.end(), at,
                                      [](size_t offset, const Span& s) { return offset < s.offset; });
        --owner;  // the span that starts at or before the hit
        if (at + needle.size() <= owner->offset + owner->length) return owner - spans_.begin();
        if (owner + 1 == spans_.end()) return -1;
        from = (owner + 1)->offset;  // the hit lies in the bytes of a deleted line
    }
    return -1;
}

long long LineStore::FirstContainingByScan(std::string_view needle) const
{
    for (size_t i = 0; i < spans_.size(); ++i)
        if (At(i).find(needle) != std::string_view::npos) return static_cast<long long>(i);
    return -1;
}

void LineStore::RecountGarbage()
{
    garbage_ = arena_.size();
    for (const Span& span : spans_) garbage_ -= span.length + 1;
}

void LineStore::CompactIfMostlyGarbage()
{
    if (garbage_ < (1u << 20) || garbage_ * 2 < arena_.size()) return;
    std::string compact;
    compact.reserve(arena_.size() - garbage_);
    for (Span& span : spans_) {
        const size_t offset = compact.size();
        compact.append(arena_, span.offset, span.length + 1);
        span.offset = offset;
    }
    arena_ = std::move(compact);
    garbage_ = 0;
}

size_t LineStore::OverheadBytes() const
{
    size_t text = 0;
    for (const Span& span : spans_) text += span.length;
    return arena_.capacity() - text + spans_.capacity() * sizeof(Span);
}

}  // namespace vcl
