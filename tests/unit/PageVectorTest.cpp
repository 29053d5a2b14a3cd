// The page-backed array under a list's text and line table: growth that
// moves the pages keeps every element, released mappings go back to the
// system, and a refused growth throws std::bad_alloc with nothing lost.
#include "platform/PageVector.h"
#include "platform/AddressSanitizer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ProcessMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <sys/resource.h>

namespace {

using quenlark::testing::InChildWithin;
using quenlark::testing::MappedBytes;

// Grows, edits, moves and releases page-backed vectors, and checks both their elements and how
// much address space the process has mapped. The values made here depend on the index alone, so
// the growth tests can recompute each one afterwards without keeping a second copy. The test that
// limits memory runs in a child process, which hands its findings back as one string.
uint64_t ValueAt(size_t index) { return index * 2654435761u; }

TEST(PageVector, GrowingThroughManyRemapsKeepsEveryElement)
{
    vcl::PageVector<uint64_t> values;
    constexpr size_t count = 3'000'000;  // from one page to 24 MB: the pages move
    for (size_t i = 0; i < count; ++i) values.PushBack(ValueAt(i));
    ASSERT_EQ(values.Size(), count);
    // Counted and checked once, so a failure gives one number rather than up to three million
    // messages.
    size_t wrong = 0;
    for (size_t i = 0; i < count; ++i) wrong += values[i] != ValueAt(i);
    EXPECT_EQ(wrong, 0u);
}

TEST(PageVector, EditsKeepTheOthersInOrder)
{
    vcl::PageVector<char> text;
    text.Append("abcdef", 6);
    text.Erase(0);
    // The index applies after the first erase: "bcdef" loses its d, not the original c.
    text.Erase(2);
    EXPECT_EQ(text.View(), "bcef");
    text.Truncate(3);
    text.PushBack('z');
    EXPECT_EQ(text.View(), "bcez");
    text.ResizeForOverwrite(2);
    EXPECT_EQ(text.View(), "bc");
    text.Clear();
    EXPECT_EQ(text.View(), "");
}

TEST(PageVector, AMoveTakesTheElementsAndLeavesTheSourceEmpty)
{
    vcl::PageVector<char> first;
    first.Append("one", 3);
    vcl::PageVector<char> second;
    second.Append("two", 3);
    second = std::move(first);
    EXPECT_EQ(second.View(), "one");
    // The source must give up its capacity too, since the pages now belong to the target.
    EXPECT_EQ(first.Size(), 0u);
    EXPECT_EQ(first.Capacity(), 0u);
}

TEST(PageVector, ReleasedPagesGoBackToTheSystem)
{
    constexpr size_t big = size_t(256) << 20;
    const size_t before = MappedBytes();
    {
        vcl::PageVector<char> text;
        text.ResizeForOverwrite(big);
        text.Populate(1 << 20);
        EXPECT_GE(MappedBytes(), before + big);
        vcl::PageVector<char> moved = std::move(text);
        moved.Reserve(2 * big);  // remapped, not mapped twice
        // The bound is 640 MB above the start. Keeping the old 256 MB beside the new 512 MB would
        // make 768 MB and fail.
        EXPECT_LT(MappedBytes(), before + 2 * big + big / 2);
    }
    // Both vectors are destroyed by now; 64 MB is left for whatever else the process maps.
    EXPECT_LT(MappedBytes(), before + big / 4);
}

TEST(PageVector, ARefusedGrowthThrowsBadAllocAndKeepsTheElements)
{
#ifdef QUENLARK_UNDER_ASAN
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space, so RLIMIT_AS "
                    "cannot refuse a growth here";
#endif
    constexpr int kBoundSeconds = 120;
    // RLIMIT_AS binds a whole process, so it is set in the child and the other tests keep their
    // address space.
    const std::optional<std::string> answer = InChildWithin(kBoundSeconds, [] {
        vcl::PageVector<uint64_t> values;
        for (size_t i = 0; i < 1000; ++i) values.PushBack(ValueAt(i));
        // 16 MB of headroom serves small allocations such as the result string, yet is far below
        // the 2 GB asked for.
        const rlimit limit{MappedBytes() + (size_t(16) << 20), RLIM_INFINITY};
        std::string result = "no limit";
        if (::setrlimit(RLIMIT_AS, &limit) == 0) {
            try {
                values.Reserve(size_t(1) << 28);  // 2 GB of values
                result = "grown";
            } catch (const std::bad_alloc&) {
                // Starts at 1 if the size changed, so a lost element counts as wrong too.
                size_t wrong = values.Size() != 1000;
                for (size_t i = 0; i < values.Size(); ++i) wrong += values[i] != ValueAt(i);
                // The vector must still accept elements after the refusal, hence 1001 kept.
                values.PushBack(1);
                result = "refused; " + std::to_string(wrong) + " wrong, " +
                         std::to_string(values.Size()) + " kept";
            }
        }
        return result;
    });
    EXPECT_EQ(answer.value_or("(still running after the bound)"), "refused; 0 wrong, 1001 kept");
}

}  // namespace
