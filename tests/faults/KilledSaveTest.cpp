// The program killed (SIGKILL: no handler runs, nothing is flushed) at random
// moments while it saves the address book, many times over. Each time a
// fresh child process saves two different large lists alternately through
// the real save path, as two windows closing in turn would (so each save
// keeps the book the other wrote), and is killed after a random delay of up
// to two saves.
//
// Two ways of saving, one row each. The book replaced whole (the usual
// save): after every kill the book is exactly one of the two texts (never a
// mix, never empty, never missing). The book written in place (it has a
// second hard link, which a new file would not keep; one window holds the
// two lists in turn, so that each save writes over its own book): after
// every kill the book is the new text over the old one, as far as the write
// got: a prefix of the new text, then the old text from there on, never
// empty, never anything else; the test counts how often a kill left each.
//
// Both: every kept book is one of the two texts whole; at most one temporary
// file per kill is left beside the book; and a later save and load work as
// if nothing had happened.
#include "FaultSupport.h"

#include <atomic>
#include <chrono>
#include <iostream>
#include <random>
#include <sys/mman.h>
#include <thread>

namespace {

using namespace quenlark::testing;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 200;

// A counter that a forked child and the test both see.
class SharedCounter {
public:
    SharedCounter()
        : memory_(::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                         MAP_SHARED | MAP_ANONYMOUS, -1, 0))
    {
        if (memory_ != MAP_FAILED) value_ = new (memory_) std::atomic<int>(0);
    }
    ~SharedCounter()
    {
        if (memory_ != MAP_FAILED) ::munmap(memory_, sizeof(std::atomic<int>));
    }
    bool Valid() const { return value_ != nullptr; }
    std::atomic<int>& operator*() { return *value_; }

private:
    void* memory_;
    std::atomic<int>* value_ = nullptr;
};

// How a save writes the book.
enum class Way { ReplacedWhole,
                 WrittenInPlace };

// What a kill left of the book, written in place from `old` to `now`.
enum class Left { Old,
                  New,
                  NewOverOld,
                  Other };

Left WhatWasLeft(const std::string& book, const std::string& old, const std::string& now)
{
    if (book == old) return Left::Old;
    if (book == now) return Left::New;
    if (book.empty()) return Left::Other;
    // The write got as far as the first byte that differs from the new text
    // (or further, where the two texts agree); from there on the old text
    // stands, up to its end, or the book ends where the write got.
    const size_t got = static_cast<size_t>(
        std::mismatch(book.begin(), book.end(), now.begin(), now.end()).first - book.begin());
    const bool oldFromThere = book.size() == old.size() && book.compare(got, std::string::npos, old, got) == 0;
    const bool cutWhereTheWriteGot = got == book.size() && book.size() > old.size();
    return oldFromThere || cutWhereTheWriteGot ? Left::NewOverOld : Left::Other;
}

class KilledSave : public TwoBooks<60'000, 90'000>, public ::testing::WithParamInterface<Way> {
protected:
    // One window that loads the book and then holds the two lists in turn,
    // saving each: it writes over its own book every time, keeping nothing,
    // so that the kills fall on the write itself.
    [[noreturn]] void SaveInTurnsFromOneWindow(bool startWithSecond, std::atomic<int>& savesBegun)
    {
        Panel window;
        LoadAddressBook(book, *window.addresses, *window.log);
        for (bool useSecond = startWithSecond;; useSecond = !useSecond) {
            vcl::LineStore lines;
            lines.AssignText(useSecond ? secondText : firstText);
            window.addresses->Items().Assign(std::move(lines));
            ++savesBegun;
            SaveAddressBook(book, *window.addresses);
        }
    }

    // How long one save of either list takes here, to spread the kills over it.
    Clock::duration TimeOfOneSave()
    {
        const auto start = Clock::now();
        SaveAddressBook(book, second);
        SaveAddressBook(book, first);
        return (Clock::now() - start) / 2;
    }
};

TEST_P(KilledSave, LeavesWhatItsWayOfSavingPromisesAndOneTemporaryAtMostPerKill)
{
    const bool inPlace = GetParam() == Way::WrittenInPlace;
    const std::string secondName = folder / "second-name.txt";
    if (inPlace) {
        WriteFile(book, "");
        std::filesystem::create_hard_link(book, secondName);
    }
    const auto saveTime = TimeOfOneSave();  // leaves the first text in the book
    ASSERT_EQ(ReadFile(book), firstText);
    const auto beside = [&] {
        std::vector<std::string> names = LeftBeside(folder.Path(), bookName);
        std::erase(names, "second-name.txt");
        return names;
    };

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long long> delayNs(
        0, std::chrono::duration_cast<std::chrono::nanoseconds>(2 * saveTime).count());

    SharedCounter savesBegun;
    ASSERT_TRUE(savesBegun.Valid());
    int foundFirst = 0;
    int foundSecond = 0;
    int foundNewOverOld = 0;
    for (int kill = 1; kill <= kKills; ++kill) {
        const bool startWithSecond = kill % 2 == 1;
        *savesBegun = 0;
        ChildProcess saver([&] {
            if (inPlace) SaveInTurnsFromOneWindow(startWithSecond, *savesBegun);
            for (bool useSecond = startWithSecond;; useSecond = !useSecond) {
                ++*savesBegun;
                SaveAddressBook(book, useSecond ? second : first);
            }
        });
        ASSERT_TRUE(saver.Started());
        // The delay counts from the first save's start, not from the fork,
        // so that the kills fall over the saves themselves.
        while (*savesBegun == 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
        std::this_thread::sleep_for(std::chrono::nanoseconds(delayNs(random)));
        saver.Kill();
        const int status = saver.Wait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saver ended by itself at kill " << kill << " (status " << status << ")";

        const std::string kept = ReadFile(book);
        if (inPlace) {
            // The saver wrote the second text over the first, then the first over the second, ...
            const Left overFirst = WhatWasLeft(kept, firstText, secondText);
            const Left overSecond = WhatWasLeft(kept, secondText, firstText);
            ASSERT_TRUE(overFirst != Left::Other || overSecond != Left::Other)
                << "after kill " << kill << " the book holds " << Describe(kept, firstText, secondText);
            if (overFirst == Left::NewOverOld || overSecond == Left::NewOverOld) {
                ++foundNewOverOld;
                // The next save starts from a book that is neither text: make it whole again.
                WriteFile(book, firstText);
            }
        } else {
            ASSERT_TRUE(kept == firstText || kept == secondText)
                << "after kill " << kill << " the book holds " << Describe(kept, firstText, secondText);
        }
        if (kept == firstText) ++foundFirst;
        if (kept == secondText) ++foundSecond;
        for (const std::string& name : KeptBooks(folder.Path(), bookName)) {
            const std::string keptBook = ReadFile(folder / name);
            ASSERT_TRUE(keptBook == firstText || keptBook == secondText)
                << "after kill " << kill << " " << name << " holds " << Describe(keptBook, firstText, secondText);
            std::filesystem::remove(folder / name);  // each holds a whole book's blocks
        }
        ASSERT_LE(beside().size(), static_cast<size_t>(kill))
            << "more temporary files than kills after kill " << kill;
    }

    const size_t stale = beside().size();
    std::cout << "[ killed   ] " << kKills << " kills over saves " << (inPlace ? "in place" : "replacing the book")
              << " of about " << std::chrono::duration_cast<std::chrono::milliseconds>(saveTime).count()
              << " ms: the book held the first text " << foundFirst << " times, the second " << foundSecond
              << " times, the new text over the old " << foundNewOverOld << " times; " << stale
              << " temporary files were left beside it\n";
    RecordProperty("StaleTemporaries", static_cast<int>(stale));
    RecordProperty("NewOverOld", foundNewOverOld);

    // The next run of the program: it loads the book whole and saves again.
    Panel next;
    LoadAddressBook(book, *next.addresses, *next.log);
    const int count = next.addresses->Items().Count();
    EXPECT_TRUE(count == 60'000 || count == 90'000) << count;
    next.addresses->Items().Add("added@after.kills");
    SaveAddressBook(book, *next.addresses);
    const std::string saved = ReadFile(book);
    EXPECT_TRUE(saved == firstText + "added@after.kills\r\n" || saved == secondText + "added@after.kills\r\n");
    EXPECT_EQ(beside().size(), stale) << "a save removed or added a temporary";
    if (inPlace) {
        EXPECT_EQ(ReadFile(secondName), saved) << "the second name lost the book";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, KilledSave, ::testing::Values(Way::ReplacedWhole, Way::WrittenInPlace),
                         [](const auto& info) {
                             return std::string(info.param == Way::ReplacedWhole ? "replaced_whole"
                                                                                 : "written_in_place");
                         });

}  // namespace
