#pragma once
// A 64-bit digest of a run of bytes fed in pieces of any size: the same bytes
// give the same digest however they are cut. Not a cryptographic hash: it
// tells a file that another program changed from the one this program read,
// and it costs a few milliseconds for a book of 30 MB.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vcl {

class ContentDigest {
public:
    void Add(std::string_view bytes)
    {
        if (bytes.empty()) return;  // an empty view may hold no pointer at all
        const char* data = bytes.data();
        size_t size = bytes.size();
        length_ += size;
        if (pending_ > 0) {
            const size_t take = size < kBlock - pending_ ? size : kBlock - pending_;
            std::memcpy(block_ + pending_, data, take);
            pending_ += take;
            data += take;
            size -= take;
            if (pending_ < kBlock) return;
            lanes_ = Mixed(lanes_, block_);
            pending_ = 0;
        }
        // The lanes in locals, four apart, so that their multiplications overlap.
        Lanes lanes = lanes_;
        for (; size >= kBlock; data += kBlock, size -= kBlock) lanes = Mixed(lanes, data);
        lanes_ = lanes;
        std::memcpy(block_, data, size);
        pending_ = size;
    }

    uint64_t Value() const
    {
        char last[kBlock] = {};
        std::memcpy(last, block_, pending_);
        const Lanes lanes = Mixed(lanes_, last);
        uint64_t value = length_;
        for (uint64_t lane : {lanes.a, lanes.b, lanes.c, lanes.d}) value = Scramble(value ^ lane);
        return value;
    }

private:
    struct Lanes {
        uint64_t a, b, c, d;
    };
    static constexpr size_t kBlock = 4 * sizeof(uint64_t);
    static constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;

    static uint64_t Scramble(uint64_t value)
    {
        value *= kMultiplier;
        return value ^ (value >> 29);
    }
    static uint64_t Word(const char* bytes)
    {
        uint64_t word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
    static uint64_t Lane(uint64_t lane, uint64_t word) { return Scramble(lane ^ word) + word; }
    static Lanes Mixed(const Lanes& lanes, const char* block)
    {
        return {Lane(lanes.a, Word(block)), Lane(lanes.b, Word(block + 8)), Lane(lanes.c, Word(block + 16)),
                Lane(lanes.d, Word(block + 24))};
    }

    Lanes lanes_ = {1, 2, 3, 4};
    char block_[kBlock] = {};
    size_t pending_ = 0;
    uint64_t length_ = 0;
};

}  // namespace vcl
