/*
 * Composes address lines from small name and domain tables, spending one 64-bit draw per line, so
 * changing a table or the order of draws changes the generated bytes.
 */
#include "AddressBookData.h"

#include <array>
#include <cstdint>
#include <random>

namespace quenlark::bench {

namespace {

constexpr std::array<const char*, 16> kFirst = {
    "anna", "boris", "vera", "gleb", "daria", "egor", "zoya", "ivan",
    "kira", "lev", "maria", "nikita", "olga", "pavel", "rita", "semyon"};
constexpr std::array<const char*, 16> kLast = {
    "ivanova", "petrov", "sidorova", "orlov", "volkova", "lebedev", "kozlova", "novikov",
    "morozova", "sokolov", "popova", "egorov", "pavlova", "fedorov", "belova", "zaitsev"};
constexpr std::array<const char*, 8> kDomains = {
    "example.org", "example.net", "example.com", "mail.example.org",
    "post.example.net", "lab.example.com", "example.edu", "dept.example.edu"};

}  // namespace

std::string MakeAddressBookText(size_t count)
{
    std::mt19937_64 random(20240611);  // fixed: every run works on the same bytes
    std::string text;
    // An estimate, not a bound: the longest possible line takes 37 bytes, and the string grows if
    // the total runs over.
    text.reserve(count * 31);
    for (size_t i = 0; i < count; ++i) {
        const uint64_t r = random();
        // Different shifts of the one draw pick the parts: 0x200070102 gives vera (2), petrov (1),
        // 131079 % 1000 = 79 and the third domain (2).
        text += kFirst[r % kFirst.size()];
        text += '.';
        text += kLast[(r >> 8) % kLast.size()];
        text += std::to_string((r >> 16) % 1000);
        text += '@';
        text += kDomains[(r >> 32) % kDomains.size()];
        text += "\r\n";
    }
    return text;
}

}  // namespace quenlark::bench
