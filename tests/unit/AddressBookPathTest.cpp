// Where the address book lies: beside the executable, named after it.
#include "addressbook/AddressBookPath.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One executable path and the book path expected from it. The cases run from plain names to paths
// where the place of the last dot decides the result.
struct PathCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the suite and hold
    // only letters, digits and underscores.
    const char* name;
    const char* executable;
    const char* book;
};

class AddressBookPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(AddressBookPath, ReplacesOnlyTheFileNamesExtension)
{
    EXPECT_EQ(quenlark::AddressBookPathFor(GetParam().executable), GetParam().book);
}

// Only a dot after the last slash starts an extension: in "/opt/Mail.old/client" the folder's dot
// is passed over and ".txt" is appended, where a search of the whole path would give
// "/opt/Mail.txt". The new extension is lower case even after ".EXE". A name such as ".hidden"
// counts as nothing but extension and becomes ".txt", unlike std::filesystem, which takes it for a
// stem.
INSTANTIATE_TEST_SUITE_P(
    Executables, AddressBookPath,
    ::testing::Values(
        PathCase{"exe_becomes_txt", "/opt/Mail/client.exe", "/opt/Mail/client.txt"},
        PathCase{"only_the_last_extension", "/opt/Mail/client.new.exe", "/opt/Mail/client.new.txt"},
        PathCase{"upper_case_extension", "/opt/Mail/CLIENT.EXE", "/opt/Mail/CLIENT.txt"},
        PathCase{"dot_in_the_folder_only", "/opt/Mail.old/client", "/opt/Mail.old/client.txt"},
        PathCase{"no_extension", "/usr/local/bin/quenlark", "/usr/local/bin/quenlark.txt"},
        PathCase{"dot_file_is_all_extension", "/opt/dir/.hidden", "/opt/dir/.txt"},
        PathCase{"bare_name", "client", "client.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// Where a book that a close must not lose is kept: beside it, the time of the
// save before the extension, numbered from the second attempt on.
struct KeptCase {
    const char* name;
    const char* book;
    // Counts from 1. The first attempt adds no number; attempt 2 adds "-2" after the time.
    int attempt;
    const char* kept;
};

class KeptBookPath : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptBookPath, NamesTheTimeBeforeTheExtension)
{
    // The time is passed in as text, so the expected names do not depend on the clock.
    EXPECT_EQ(quenlark::KeptBookPathFor(GetParam().book, "20261215-101500", GetParam().attempt), GetParam().kept);
}

// The book's own extension is kept, not forced to ".txt": "book" without one ends in the time
// itself, and the dot in "mail.old" is again not taken for an extension.
INSTANTIATE_TEST_SUITE_P(
    Books, KeptBookPath,
    ::testing::Values(
        KeptCase{"first_attempt", "/opt/mail/quenlark.txt", 1, "/opt/mail/quenlark.kept-20261215-101500.txt"},
        KeptCase{"second_attempt_is_numbered", "/opt/mail/quenlark.txt", 2,
                 "/opt/mail/quenlark.kept-20261215-101500-2.txt"},
        KeptCase{"twelfth_attempt", "/opt/mail/quenlark.txt", 12, "/opt/mail/quenlark.kept-20261215-101500-12.txt"},
        KeptCase{"only_the_last_extension", "/opt/mail/client.new.txt", 1,
                 "/opt/mail/client.new.kept-20261215-101500.txt"},
        KeptCase{"no_extension_dot_in_the_folder", "/opt/mail.old/book", 1, "/opt/mail.old/book.kept-20261215-101500"},
        KeptCase{"bare_name", "book.txt", 1, "book.kept-20261215-101500.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
