// Where the address book lies: beside the executable, named after it.
#include "addressbook/AddressBookPath.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
    const char* executable;
    const char* book;
};

class AddressBookPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(AddressBookPath, ReplacesOnlyTheFileNamesExtension)
{
    EXPECT_EQ(quenlark::AddressBookPathFor(GetParam().executable), GetParam().book);
}

INSTANTIATE_TEST_SUITE_P(
    Executables, AddressBookPath,
    ::testing::Values(
        PathCase{"/opt/Mail/client.exe", "/opt/Mail/client.txt"},
        PathCase{"/opt/Mail/client.new.exe", "/opt/Mail/client.new.txt"},
        PathCase{"/opt/Mail/CLIENT.EXE", "/opt/Mail/CLIENT.txt"},
        PathCase{"/opt/Mail.old/client", "/opt/Mail.old/client.txt"},
        PathCase{"/usr/local/bin/quenlark", "/usr/local/bin/quenlark.txt"},
        PathCase{"/opt/dir/.hidden", "/opt/dir/.txt"},
        PathCase{"client", "client.txt"}));

}  // namespace
