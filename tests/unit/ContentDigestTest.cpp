// The digest that tells a changed book: the same bytes give the same digest
// however they are fed in pieces, and any change of one byte, or of the
// length, gives another.
#include "platform/ContentDigest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

uint64_t DigestInPieces(const std::string& bytes, size_t piece)
{
    vcl::ContentDigest digest;
    for (size_t at = 0; at < bytes.size(); at += piece) digest.Add(std::string_view(bytes).substr(at, piece));
    return digest.Value();
}

std::string Sample(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 131 + 7);
    return bytes;
}

TEST(ContentDigest, IsTheSameHoweverTheBytesAreCut)
{
    const std::string bytes = Sample(1000);
    const uint64_t whole = DigestInPieces(bytes, bytes.size());
    for (size_t piece : {1, 3, 7, 31, 32, 33, 999}) EXPECT_EQ(DigestInPieces(bytes, piece), whole) << piece;
}

TEST(ContentDigest, ChangesWithAnyByteAndWithTheLength)
{
    const std::string bytes = Sample(100);
    const uint64_t original = DigestInPieces(bytes, bytes.size());
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::string changed = bytes;
        changed[at] = static_cast<char>(changed[at] ^ 1);
        EXPECT_NE(DigestInPieces(changed, changed.size()), original) << "byte " << at;
    }
    EXPECT_NE(DigestInPieces(bytes + '\0', 101), original);
    EXPECT_NE(DigestInPieces(bytes.substr(0, 99), 99), original);
    EXPECT_NE(DigestInPieces("", 1), DigestInPieces(std::string(1, '\0'), 1));
}

}  // namespace
