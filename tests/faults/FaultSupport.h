#pragma once
// What the address book's fault cases share: large address texts made
// quickly, list boxes filled from them, the temporary files a save leaves
// beside the book, and child processes that run the real save path.
#include "addressbook/AddressBookFile.h"
#include "platform/Exceptions.h"
#include "tests/support/Panel.h"
#include "tests/support/Privileges.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace quenlark::testing {

using quenlark::LoadAddressBook;
using quenlark::SaveAddressBook;

// `count` addresses "<prefix><n>@<domain>", n from 0, each followed by CR LF:
// the written form of the list they make.
inline std::string NumberedAddresses(size_t count, std::string_view prefix, std::string_view domain)
{
    std::string text;
    text.reserve(count * (prefix.size() + domain.size() + 12));
    char digits[24];
    for (size_t n = 0; n < count; ++n) {
        const int length = std::snprintf(digits, sizeof digits, "%zu", n);
        text.append(prefix).append(digits, static_cast<size_t>(length));
        text.append("@").append(domain).append("\r\n");
    }
    return text;
}

// Appends the lines of a written-form text (every line ended by CR LF).
inline void AddLines(vcl::TListBox& list, std::string_view text)
{
    list.Items().BeginUpdate();
    for (size_t pos = 0; pos < text.size();) {
        const size_t end = text.find("\r\n", pos);
        list.Items().Add(text.substr(pos, end - pos));
        pos = end + 2;
    }
    list.Items().EndUpdate();
}

// A whole file in one read; istreambuf_iterator is too slow for hundreds of MB.
inline std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::string bytes(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// What a file holds, told briefly: a failure message must not print megabytes.
inline std::string Describe(const std::string& bytes, const std::string& a, const std::string& b)
{
    if (bytes == a) return "the first text";
    if (bytes == b) return "the second text";
    const auto firstDifference = [&](const std::string& text) {
        return std::mismatch(bytes.begin(), bytes.end(), text.begin(), text.end()).first - bytes.begin();
    };
    return std::to_string(bytes.size()) + " bytes, matching the first text for " +
           std::to_string(firstDifference(a)) + " and the second for " +
           std::to_string(firstDifference(b)) + " (the texts hold " + std::to_string(a.size()) +
           " and " + std::to_string(b.size()) + ")";
}

// The names in `folder` other than `bookName`: what saves left beside the book.
inline std::vector<std::string> LeftBeside(const std::filesystem::path& folder, const std::string& bookName)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != bookName) names.push_back(entry.path().filename().string());
    return names;
}

// A child process forked from the test. It runs `body` and ends with exit
// code 0, or prints the error and ends with 2; it never returns into the
// test runner. The child touches no widget: it only reads the list boxes'
// items and writes files, which is safe after a fork.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& body)
    {
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ != 0) return;
        try {
            body();
        } catch (const vcl::Exception& error) {
            std::fprintf(stderr, "child: %s\n", error.Message().c_str());
            ::_exit(2);
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess()
    {
        if (pid_ > 0 && !reaped_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
    }

    bool Started() const { return pid_ > 0; }
    void Kill() { ::kill(pid_, SIGKILL); }

    // The raw wait status.
    int Wait()
    {
        while (!reaped_) {
            if (::waitpid(pid_, &status_, 0) == pid_) reaped_ = true;
            else if (errno != EINTR) break;
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    int status_ = 0;
    bool reaped_ = false;
};

inline std::string CreateFailure(const std::string& path, const std::string& reason)
{
    return "Cannot create file \"" + path + "\". " + reason;
}

// Two different books, each in a list box of its own, and the path both are
// saved to. The sizes differ so that any mix of the two texts shows.
template <size_t FirstCount, size_t SecondCount>
class TwoBooks : public ::testing::Test {
protected:
    TempFolder folder;
    const std::string bookName = "quenlark.txt";
    const std::string book = folder / bookName;
    Panel panel;
    vcl::TListBox& first = *panel.addresses;
    vcl::TListBox& second = *panel.form.Create<vcl::TListBox>("Second", vcl::TRect{100, 40, 100, 100});
    const std::string firstText = NumberedAddresses(FirstCount, "first.", "alpha.example");
    const std::string secondText = NumberedAddresses(SecondCount, "second.", "beta.example");

    void SetUp() override
    {
        AddLines(first, firstText);
        AddLines(second, secondText);
    }
};

}  // namespace quenlark::testing
