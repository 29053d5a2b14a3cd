// Two instances of the program closing at the same moment, saving different
// lists to the same book: two child processes, released together, round
// after round; every fourth round starts with no book at all.
//
// Kept: each instance ends in success or in the exact error of a file held
// by another program; at least one succeeds; the book is then one of the two
// texts whole (the only successful one's when the other failed); nothing is
// left beside it.
#include "FaultSupport.h"

#include <iostream>

namespace {

using namespace quenlark::testing;

constexpr int kRounds = 100;

using ConcurrentSave = TwoBooks<20'000, 30'000>;

// One instance: waits on `start`, saves `list`, and tells the parent what the
// save said through its own pipe.
class Instance {
public:
    Instance(int start, const std::string& book, const vcl::TListBox& list)
    {
        if (::pipe(said_) != 0) return;
        child_ = std::make_unique<ChildProcess>([&] {
            ::close(said_[0]);
            char go;
            if (::read(start, &go, 1) < 0) ::_exit(4);
            const std::string message = MessageOf([&] { SaveAddressBook(book, list); });
            if (::write(said_[1], message.data(), message.size()) < 0) ::_exit(4);
        });
        ::close(said_[1]);
    }
    ~Instance() { ::close(said_[0]); }

    // What the save said; waits for the instance to end.
    std::string Result()
    {
        std::string message;
        char buffer[256];
        ssize_t n;
        while ((n = ::read(said_[0], buffer, sizeof buffer)) > 0) message.append(buffer, size_t(n));
        const int status = child_->Wait();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "(the instance died: " + std::to_string(status) + ")";
        return message;
    }

private:
    int said_[2] = {-1, -1};
    std::unique_ptr<ChildProcess> child_;
};

TEST_F(ConcurrentSave, EachEndsInSuccessOrTheExactErrorAndTheBookIsOneTextWhole)
{
    const std::string ok = "(no error)";
    const std::string busy = CreateFailure(book, "Resource temporarily unavailable");
    int conflicts = 0;
    for (int round = 0; round < kRounds; ++round) {
        if (round % 4 == 0) std::filesystem::remove(book);
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        Instance a(start[0], book, first);
        Instance b(start[0], book, second);
        // One byte each, in one write: both reads return at once. (Closing
        // the pipe would not do: each instance holds its write end too.)
        ASSERT_EQ(::write(start[1], "go", 2), 2);
        ::close(start[0]);
        ::close(start[1]);
        const std::string saidA = a.Result();
        const std::string saidB = b.Result();

        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(saidA == ok || saidA == busy) << saidA;
        ASSERT_TRUE(saidB == ok || saidB == busy) << saidB;
        ASSERT_TRUE(saidA == ok || saidB == ok) << "both failed";
        const std::string kept = ReadWhole(book);
        if (saidB != ok) EXPECT_EQ(Describe(kept, firstText, secondText), "the first text");
        else if (saidA != ok) EXPECT_EQ(Describe(kept, firstText, secondText), "the second text");
        else EXPECT_TRUE(kept == firstText || kept == secondText) << Describe(kept, firstText, secondText);
        EXPECT_TRUE(LeftBeside(folder.Path(), bookName).empty());
        conflicts += saidA != ok || saidB != ok;
    }
    std::cout << "[ raced    ] " << kRounds << " rounds, " << conflicts
              << " of them with one instance refused\n";
}

}  // namespace
