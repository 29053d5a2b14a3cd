#pragma once
// What the address book's fault cases share: large address texts made
// quickly, list boxes filled from them, the temporary files a save leaves
// beside the book, and child processes that run the real save path.
#include "addressbook/AddressBookFile.h"
#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/Panel.h"
#include "tests/support/Privileges.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <poll.h>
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

// The warnings the saves give, noted instead of shown: a box would wait for
// an answer that no one gives here.
class NotedWarnings {
public:
    NotedWarnings()
    {
        vcl::Application->SetWarningHandlerForTesting([this](const std::string& text) { noted_.push_back(text); });
    }
    ~NotedWarnings() { vcl::Application->SetWarningHandlerForTesting({}); }
    NotedWarnings(const NotedWarnings&) = delete;
    NotedWarnings& operator=(const NotedWarnings&) = delete;

    const std::vector<std::string>& All() const { return noted_; }
    void Clear() { noted_.clear(); }

private:
    std::vector<std::string> noted_;
};

// The books a close kept beside `bookName` ("quenlark.kept-..."), by name.
inline std::vector<std::string> KeptBooks(const std::filesystem::path& folder, const std::string& bookName)
{
    const std::string stem = bookName.substr(0, bookName.rfind('.')) + ".kept-";
    std::vector<std::string> names;
    for (const std::string& name : LeftBeside(folder, bookName))
        if (name.rfind(stem, 0) == 0) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string CreateFailure(const std::string& path, const std::string& reason)
{
    return "Cannot create file \"" + path + "\". " + reason;
}

// Two different books, each in a list box of its own, and the path both are
// saved to. The sizes differ so that any mix of the two texts shows.
template <size_t FirstCount, size_t SecondCount>
class TwoBooks : public ::testing::Test {
protected:
    NotedWarnings warnings;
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
