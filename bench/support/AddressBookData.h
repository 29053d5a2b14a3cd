#pragma once
// The address books the benchmarks work on, made the same way in every run:
// plausible e-mail addresses of about 28 bytes, each ended by CR LF, so that
// a million of them make a file of about 30 MB.
#include <cstddef>
#include <string>

namespace quenlark::bench {

constexpr size_t kMillion = 1'000'000;
constexpr size_t kTenMillion = 10'000'000;

// The file's bytes for `count` addresses.
std::string MakeAddressBookText(size_t count);

// The bytes of the addresses themselves, without their line breaks.
inline size_t AddressBytesOf(const std::string& text, size_t count)
{
    return text.size() - 2 * count;
}

// An address that occurs in no generated book, nor in any part of one.
inline constexpr const char* kAbsentAddress = "nobody.at.all@nowhere.invalid";

}  // namespace quenlark::bench
