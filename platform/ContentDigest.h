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
            Mix(block_);
            pending_ = 0;
        }
        for (; size >= kBlock; data += kBlock, size -= kBlock) Mix(data);
        std::memcpy(block_, data, size);
        pending_ = size;
    }

    uint64_t Value() const
    {
        uint64_t lanes[kLanes];
        std::memcpy(lanes, lanes_, sizeof lanes);
        char last[kBlock] = {};
        std::memcpy(last, block_, pending_);
        MixInto(lanes, last);
        uint64_t value = length_;
        for (uint64_t lane : lanes) value = Scramble(value ^ lane);
        return value;
    }

private:
    static constexpr size_t kLanes = 4;
    static constexpr size_t kBlock = kLanes * sizeof(uint64_t);
    static constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;

    static uint64_t Scramble(uint64_t value)
    {
        value *= kMultiplier;
        return value ^ (value >> 29);
    }
    // Four independent lanes, so that the multiplications overlap.
    static void MixInto(uint64_t (&lanes)[kLanes], const char* block)
    {
        for (size_t lane = 0; lane < kLanes; ++lane) {
            uint64_t word;
            std::memcpy(&word, block + lane * sizeof word, sizeof word);
            lanes[lane] = Scramble(lanes[lane] ^ word) + word;
        }
    }
    void Mix(const char* block) { MixInto(lanes_, block); }

    uint64_t lanes_[kLanes] = {1, 2, 3, 4};
    char block_[kBlock] = {};
    size_t pending_ = 0;
    uint64_t length_ = 0;
};

}  // namespace vcl
