// Two instances of the program closing at the same moment: each loaded the
// book as it was when the round began (every fourth round: no book at all)
// and then holds a list of its own; two child processes, released together,
// round after round.
//
// Kept: each instance ends in success or in the exact error of a file held
// by another program; at least one succeeds. When one failed, the book is
// the other's text whole and nothing is left beside it. When both succeeded,
// the later one found a book it had not read: the book is one text whole,
// one kept book beside it is the other text whole, and only the later
// instance warned, naming both. No address is ever lost.
#include "FaultSupport.h"

#include <iostream>

namespace {

using namespace quenlark::testing;

constexpr int kRounds = 100;

struct Said {
    std::string error;                  // the save's error, or "(no error)"
    std::vector<std::string> warnings;  // what it told the user
};

// One instance: waits on `start`, saves `list`, and tells the parent what the
// save said through its own pipe: the error on the first line, then each
// warning on a line of its own.
class Instance {
public:
    Instance(int start, const std::string& book, vcl::TListBox& list, const NotedWarnings& warnings)
    {
        if (::pipe(said_) != 0) return;
        child_ = std::make_unique<ChildProcess>([&] {
            ::close(said_[0]);
            char go;
            if (::read(start, &go, 1) < 0) ::_exit(4);
            std::string message = MessageOf([&] { SaveAddressBook(book, list); });
            for (const std::string& warning : warnings.All()) message += "\n" + warning;
            if (::write(said_[1], message.data(), message.size()) < 0) ::_exit(4);
        });
        ::close(said_[1]);
    }
    ~Instance() { ::close(said_[0]); }

    // What the save said; waits for the instance to end.
    Said Result()
    {
        std::string message;
        char buffer[256];
        ssize_t n;
        while ((n = ::read(said_[0], buffer, sizeof buffer)) > 0) message.append(buffer, size_t(n));
        const int status = child_->Wait();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return {"(the instance died: " + std::to_string(status) + ")", {}};
        Said said;
        size_t end = message.find('\n');
        said.error = message.substr(0, end);
        while (end != std::string::npos) {
            const size_t next = message.find('\n', end + 1);
            said.warnings.push_back(message.substr(end + 1, next - end - 1));
            end = next;
        }
        return said;
    }

private:
    int said_[2] = {-1, -1};
    std::unique_ptr<ChildProcess> child_;
};

class ConcurrentSave : public TwoBooks<20'000, 30'000> {
protected:
    // The program as each instance runs it: the book loaded (or found
    // missing) at start, then the list changed to the instance's own text.
    void StartBothWith(const std::optional<std::string>& start)
    {
        for (const std::string& name : LeftBeside(folder.Path(), bookName))
            std::filesystem::remove(folder.Path() / name);
        if (start) WriteFile(book, *start);
        else std::filesystem::remove(book);
        LoadThenReplace(first, firstText);
        LoadThenReplace(second, secondText);
    }

private:
    void LoadThenReplace(vcl::TListBox& list, const std::string& text)
    {
        MessageOf([&] { LoadAddressBook(book, list, *panel.log); });
        list.Items().Clear();
        AddLines(list, text);
    }
};

TEST_F(ConcurrentSave, EachEndsInSuccessOrTheExactErrorAndNoAddressIsLost)
{
    const std::string ok = "(no error)";
    const std::string busy = CreateFailure(book, "Resource temporarily unavailable");
    int conflicts = 0;
    int kept = 0;
    for (int turn = 0; turn < kRounds; ++turn) {
        StartBothWith(turn % 4 == 0 ? std::nullopt : std::optional<std::string>("start@example.org\r\n"));
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        Instance a(start[0], book, first, warnings);
        Instance b(start[0], book, second, warnings);
        // One byte each, in one write: both reads return at once. (Closing
        // the pipe would not do: each instance holds its write end too.)
        ASSERT_EQ(::write(start[1], "go", 2), 2);
        ::close(start[0]);
        ::close(start[1]);
        const Said saidA = a.Result();
        const Said saidB = b.Result();

        SCOPED_TRACE("round " + std::to_string(turn));
        ASSERT_TRUE(saidA.error == ok || saidA.error == busy) << saidA.error;
        ASSERT_TRUE(saidB.error == ok || saidB.error == busy) << saidB.error;
        ASSERT_TRUE(saidA.error == ok || saidB.error == ok) << "both failed";
        const std::string inBook = ReadFile(book);
        const std::vector<std::string> keptBooks = KeptBooks(folder.Path(), bookName);
        if (saidA.error != ok || saidB.error != ok) {
            EXPECT_EQ(Describe(inBook, firstText, secondText), saidA.error == ok ? "the first text" : "the second text");
            EXPECT_TRUE(LeftBeside(folder.Path(), bookName).empty());
            EXPECT_TRUE(saidA.warnings.empty() && saidB.warnings.empty());
            ++conflicts;
            continue;
        }
        ASSERT_TRUE(inBook == firstText || inBook == secondText) << Describe(inBook, firstText, secondText);
        ASSERT_EQ(LeftBeside(folder.Path(), bookName), keptBooks) << "a temporary was left beside the book";
        ASSERT_EQ(keptBooks.size(), 1u) << "the later instance kept nothing";
        const std::string keptPath = folder / keptBooks[0];
        EXPECT_EQ(Describe(ReadFile(keptPath), firstText, secondText),
                  inBook == firstText ? "the second text" : "the first text");
        const Said& later = inBook == firstText ? saidA : saidB;
        const Said& earlier = inBook == firstText ? saidB : saidA;
        EXPECT_EQ(later.warnings, std::vector<std::string>{quenlark::KeptBookWarning(book, keptPath)});
        EXPECT_TRUE(earlier.warnings.empty());
        ++kept;
    }
    std::cout << "[ raced    ] " << kRounds << " rounds: " << kept << " with both saved and one book kept, "
              << conflicts << " with one instance refused\n";
}

}  // namespace
