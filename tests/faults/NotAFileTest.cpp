// Something other than a regular file at the book's path: a FIFO (opening
// one waits for the other end for ever, and SIGTERM does not end that wait),
// a socket, a device, a symbolic link to a device. Each is refused at once,
// at the start ("Cannot open file") and at the close ("Cannot create file"),
// with the same system text, and is still there, untouched, after the close:
// a save never renames a plain file over it.
//
// Every case runs in a child process with a bound, so that a load or save
// that waits fails its test instead of hanging the run. The device is one
// made in the test's folder (a null device): a symbolic link to the real
// /dev/null would be just as good a case, but a save that regressed would
// replace /dev/null itself.
#include "FaultSupport.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

namespace {

using namespace quenlark::testing;

constexpr int kBoundSeconds = 10;
const std::string kNotAFile = "No such device or address";

bool MakeFifo(const std::string& path) { return ::mkfifo(path.c_str(), 0666) == 0; }

bool MakeSocket(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || path.size() >= sizeof address.sun_path) return false;
    path.copy(address.sun_path, path.size());
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);  // the socket's name stays in the folder
    return bound;
}

bool MakeNullDevice(const std::string& path)
{
    return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

bool MakeLinkToNullDevice(const std::string& path)
{
    const std::string device = std::filesystem::path(path).parent_path() / "device";
    return MakeNullDevice(device) && ::symlink("device", path.c_str()) == 0;
}

struct NotAFileCase {
    const char* name;
    bool (*make)(const std::string& path);
    mode_t kind;  // what stat finds at the path, through a link
};

void PrintTo(const NotAFileCase& row, std::ostream* out) { *out << row.name; }

class NotAFile : public ::testing::TestWithParam<NotAFileCase> {
protected:
    void SetUp() override
    {
        if (!GetParam().make(book))
            GTEST_SKIP() << "cannot make a " << GetParam().name << " here: " << std::strerror(errno);
        ::lstat(book.c_str(), &made);
        besideBefore = LeftBeside(folder.Path(), bookName);
    }

    // The same thing is still at the path, and nothing new beside it.
    void ExpectUntouched()
    {
        struct stat now {};
        ASSERT_EQ(::lstat(book.c_str(), &now), 0) << "the " << GetParam().name << " is gone";
        EXPECT_EQ(now.st_mode & S_IFMT, made.st_mode & S_IFMT);
        EXPECT_EQ(now.st_ino, made.st_ino) << "something else took the " << GetParam().name << "'s place";
        ASSERT_EQ(::stat(book.c_str(), &now), 0);
        EXPECT_EQ(now.st_mode & S_IFMT, GetParam().kind);
        EXPECT_EQ(LeftBeside(folder.Path(), bookName), besideBefore);
    }

    NotedWarnings warnings;
    TempFolder folder;
    const std::string bookName = "quenlark.txt";
    const std::string book = folder / bookName;
    struct stat made {};
    std::vector<std::string> besideBefore;
    Panel panel;
};

TEST_P(NotAFile, TheStartSaysItCannotOpenTheBookAtOnce)
{
    const auto said = InChildWithin(kBoundSeconds, [&] {
        const std::string message = MessageOf([&] { LoadAddressBook(book, *panel.addresses, *panel.log); });
        return message + "; " + std::to_string(panel.addresses->Items().Count()) + " addresses, " +
               std::to_string(panel.log->Items().Count()) + " log lines";
    });
    ASSERT_TRUE(said.has_value()) << "the load still waited after " << kBoundSeconds << " s";
    EXPECT_EQ(*said, "Cannot open file \"" + book + "\". " + kNotAFile + "; 0 addresses, 0 log lines");
    ExpectUntouched();
}

TEST_P(NotAFile, TheCloseSaysItCannotCreateTheBookAndLeavesItInPlace)
{
    panel.addresses->Items().Add("ann@example.org");
    const auto said = InChildWithin(kBoundSeconds, [&] {
        return MessageOf([&] { SaveAddressBook(book, *panel.addresses); });
    });
    ASSERT_TRUE(said.has_value()) << "the save still waited after " << kBoundSeconds << " s";
    EXPECT_EQ(*said, CreateFailure(book, kNotAFile));
    ExpectUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    AtTheBooksPath, NotAFile,
    ::testing::Values(
        NotAFileCase{"fifo", MakeFifo, S_IFIFO},
        NotAFileCase{"socket", MakeSocket, S_IFSOCK},
        NotAFileCase{"device", MakeNullDevice, S_IFCHR},
        NotAFileCase{"link_to_a_device", MakeLinkToNullDevice, S_IFCHR}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
