// Memory runs out while the address book is loaded or saved: a child process
// whose address space may grow only a little (RLIMIT_AS) loads a book, or
// saves a list, larger than that. The layer shows the std::bad_alloc that
// escapes as "Out of memory"; what matters here is what stays.
//
// Kept: on load, the book on disk, an empty list, no count line and no
// selection; on save, the old book on disk with nothing left beside it, and
// the list, whose next save (with memory to spare) writes it whole.
#include "FaultSupport.h"

#include "addressbook/AddressBookReadAhead.h"
#include "platform/AddressSanitizer.h"
#include "tests/support/ProcessMemory.h"

#include <cstdio>
#include <new>
#include <sys/resource.h>

namespace {

using namespace quenlark::testing;

// Runs `step` in a child whose address space may grow by `room` bytes at
// most, and gives back what it said ("(the child died: ...)" when it did).
std::string WithLittleMemory(size_t room, const std::function<std::string()>& step)
{
    constexpr int kBoundSeconds = 120;  // a step that hangs fails, instead of hanging the run
    const std::optional<std::string> said = InChildWithin(kBoundSeconds, [&] {
        const rlimit limit{MappedBytes() + room, RLIM_INFINITY};
        return ::setrlimit(RLIMIT_AS, &limit) == 0 ? step() : std::string("(no limit)");
    });
    return said.value_or("(the child was still running after " + std::to_string(kBoundSeconds) + " s)");
}

class OutOfMemory : public ::testing::Test {
protected:
    void SetUp() override
    {
#ifdef QUENLARK_UNDER_ASAN
        GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space, so RLIMIT_AS "
                        "cannot make memory run out for this process";
#endif
    }

    TempFolder folder;
    const std::string bookName = "quenlark.txt";
    const std::string book = folder / bookName;
    Panel panel;
    static constexpr size_t kRoom = 16u << 20;

    std::string LoadWithLittleMemory(bool readAhead);
};

// What stays after a load of a book larger than the memory left; `readAhead`
// first starts the read on a helper thread, as the program does while its
// window is built.
std::string OutOfMemory::LoadWithLittleMemory(bool readAhead)
{
    return WithLittleMemory(kRoom, [&] {
        try {
            if (readAhead) quenlark::ReadAddressBookAhead(book);
            LoadAddressBook(book, *panel.addresses, *panel.log);
            return std::string("loaded");
        } catch (const std::bad_alloc&) {
            return "out of memory; " + std::to_string(panel.addresses->Items().Count()) + " addresses, " +
                   std::to_string(panel.log->Items().Count()) + " log lines, selection " +
                   std::to_string(panel.addresses->ItemIndex());
        }
    });
}

TEST_F(OutOfMemory, LoadKeepsTheBookAndLeavesTheListEmpty)
{
    const std::string text = NumberedAddresses(3'000'000, "a", "example.org");  // ~60 MB
    WriteFile(book, text);
    EXPECT_EQ(LoadWithLittleMemory(false), "out of memory; 0 addresses, 0 log lines, selection -1");
    EXPECT_TRUE(ReadFile(book) == text);
}

TEST_F(OutOfMemory, LoadReadAheadKeepsTheBookAndLeavesTheListEmpty)
{
    const std::string text = NumberedAddresses(3'000'000, "a", "example.org");
    WriteFile(book, text);
    EXPECT_EQ(LoadWithLittleMemory(true), "out of memory; 0 addresses, 0 log lines, selection -1");
    EXPECT_TRUE(ReadFile(book) == text);
}

TEST_F(OutOfMemory, SaveKeepsTheOldBookAndTheList)
{
    const std::string oldText = "old@example.org\r\n";
    WriteFile(book, oldText);
    const std::string newText = NumberedAddresses(2'000'000, "n", "example.org");  // ~40 MB
    AddLines(*panel.addresses, newText);
    const std::string said = WithLittleMemory(kRoom, [&] {
        try {
            SaveAddressBook(book, *panel.addresses);
            return std::string("saved");
        } catch (const std::bad_alloc&) {
            return "out of memory; " + std::to_string(panel.addresses->Items().Count()) + " addresses";
        }
    });
    EXPECT_EQ(said, "out of memory; 2000000 addresses");
    EXPECT_EQ(ReadFile(book), oldText);
    EXPECT_TRUE(LeftBeside(folder.Path(), bookName).empty());

    SaveAddressBook(book, *panel.addresses);  // the same close, with memory to spare
    EXPECT_TRUE(ReadFile(book) == newText);
}

}  // namespace
