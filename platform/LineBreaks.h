#pragma once
// Finds the bytes that can end a line of text (CR, LF and the zero byte that
// ends the text) sixty-four bytes at a time where the processor allows: a
// million short lines are one sweep over the text, not two library calls per
// line.
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vcl {

inline bool IsBreakByte(char c) { return c == '\r' || c == '\n' || c == '\0'; }

// Walks the bytes of a text in blocks of 64, giving for each a mask of the
// bytes that may be CR, LF or zero (every byte below 14 is a candidate: one
// comparison instead of three; the caller checks the byte itself).
class BreakCandidates {
public:
    static constexpr size_t kBlock = 64;

    // The candidates among text[at, at + 64), bit i for byte at + i.
    static uint64_t Block(const char* text, size_t at)
    {
#if defined(__SSE2__)
        return Mask16(text + at) | Mask16(text + at + 16) << 16 | Mask16(text + at + 32) << 32 |
               Mask16(text + at + 48) << 48;
#else
        uint64_t mask = 0;
        for (size_t i = 0; i < kBlock; ++i)
            if (static_cast<unsigned char>(text[at + i]) <= '\r') mask |= uint64_t(1) << i;
        return mask;
#endif
    }

private:
#if defined(__SSE2__)
    static uint64_t Mask16(const char* at)
    {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        // A byte is at most 13 exactly when the smaller of it and 13 is itself.
        const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8('\r')), bytes);
        return static_cast<uint32_t>(_mm_movemask_epi8(low));
    }
#endif
};

}  // namespace vcl
