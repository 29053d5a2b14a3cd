// What belongs to the book rather than to its bytes, on real file systems
// (ext4 on a loop-mounted image, tmpfs, vfat where the kernel has it): its
// owner and group, mode, ACL, extended attributes, hard links and symbolic
// links; with the window run as root or as a second user, and other writers
// and other copies of the program meeting it. Every row: the book is made
// and dressed with the real tools (chown, setfacl, setfattr, ln), the window
// loads it (the load may fail), maybe adds an address, and closes.
//
// Kept: the close succeeds, the book holds the window's list, and what
// getfattr and stat say of it (owner, group, mode, every attribute with the
// ACL among them) is what they said before the close; nothing but a kept
// book is left beside it, and a kept book holds exactly what the window
// could not keep, with one warning that names it.
#include "FaultSupport.h"

#include <array>
#include <fcntl.h>
#include <grp.h>
#include <sstream>
#include <sys/stat.h>

namespace {

using namespace quenlark::testing;
namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;  // and group nogroup, its own
constexpr const char* kAnn = "ann@example.org\r\n";
constexpr const char* kAdded = "added@window.example";

// What a shell command printed; std::nullopt when it failed.
std::optional<std::string> Run(const std::string& command)
{
    std::string out;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    if (::pclose(pipe) != 0) return std::nullopt;
    return out;
}

void Must(const std::string& command)
{
    const auto out = Run(command);
    if (!out) throw std::runtime_error("failed: " + command);
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// What stat and getfattr tell of a file, its bytes and times left out.
std::string BelongingsOf(const std::string& path)
{
    const auto owner = Run("stat -L -c '%u:%g %a' " + Quoted(path));
    const auto attributes = Run("getfattr --absolute-names -d -m - " + Quoted(path));
    return owner.value_or("(stat failed)") + attributes.value_or("(getfattr failed)");
}

// A file system of its own, mounted in a fresh folder for one row.
class MountedFileSystem {
public:
    // Empty `skipReason()` when mounted.
    explicit MountedFileSystem(const std::string& type)
    {
        if (::geteuid() != 0) {
            skip_ = "mounting a file system needs root";
            return;
        }
        const auto known = Run("grep -w " + type + " /proc/filesystems");
        if (!known) {
            skip_ = "this kernel has no " + type + " file system";
            return;
        }
        mountPoint_ = folder_ / "mounted";
        fs::create_directory(mountPoint_);
        if (type == "tmpfs") {
            if (!MountTinyTmpfs(mountPoint_, 16u << 20)) skip_ = "cannot mount a tmpfs here";
        } else {
            const std::string image = folder_ / "image";
            const std::string make = type == "ext4" ? "mkfs.ext4 -q -F " : "mkfs.vfat ";
            if (!Run("truncate -s 32M " + Quoted(image)) || !Run(make + Quoted(image))) {
                skip_ = "cannot make a " + type + " image (" + make + "missing?)";
                return;
            }
            const auto mounted = Run("mount -o loop" + std::string(type == "vfat" ? ",umask=0" : "") + " " +
                                     Quoted(image) + " " + Quoted(mountPoint_));
            if (!mounted) skip_ = "cannot mount a loop device here";
        }
        mounted_ = skip_.empty();
        // The second user must reach the book's folder.
        ::chmod(folder_.Path().c_str(), 0755);
        ::chmod(mountPoint_.c_str(), 0755);
    }
    ~MountedFileSystem()
    {
        if (mounted_) Unmount(mountPoint_);
    }

    const std::string& SkipReason() const { return skip_; }
    const std::string& Path() const { return mountPoint_; }

private:
    TempFolder folder_;
    std::string mountPoint_;
    std::string skip_;
    bool mounted_ = false;
};

// Which user runs the window: root, or nobody (a member of nogroup only).
enum class User { Root,
                  Nobody };

// What a file system must offer for a row.
enum Needs : unsigned { kNothing = 0,
                        kOwners = 1,
                        kAttributes = 2,
                        kHardLinks = 4,
                        kSymbolicLinks = 8 };

struct Place {
    std::string folder;  // the book's folder
    std::string book;
};

struct BelongingsCase {
    const char* name;
    unsigned needs;
    User user;
    // Makes the book (and what surrounds it) before the window starts.
    std::function<void(const Place&)> arrange;
    bool windowAdds;
    // What happens while the window is open.
    std::function<void(const Place&)> whileOpen;
    std::string saved;                // the book after the close
    std::optional<std::string> kept;  // the kept book; none: nothing kept
    // What else must hold after the close.
    std::function<void(const Place&)> alsoCheck;
    // The book is written over in place (it keeps its inode), not replaced.
    bool inPlace = false;
};

void PrintTo(const BelongingsCase& row, std::ostream* out) { *out << row.name; }

struct FileSystemCase {
    const char* type;
    unsigned offers;
};

// Writes `bytes` over the book in place and sets its modification time back,
// as a careless tool does: the size and the time are what they were.
void RewriteKeepingSizeAndTime(const std::string& book, const std::string& bytes)
{
    struct stat before {};
    ASSERT_EQ(::stat(book.c_str(), &before), 0);
    const int fd = ::open(book.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::futimens(fd, times), 0);
    ::close(fd);
}

// Another copy of the program, started on the same book, closes first
// without changing its list.
void AnotherCopyClosesUnchanged(const Place& place)
{
    Panel other;
    LoadAddressBook(place.book, *other.addresses, *other.log);
    SaveAddressBook(place.book, *other.addresses);
}

void ExpectLinkStays(const Place& place, const std::string& target)
{
    EXPECT_TRUE(fs::is_symlink(place.book)) << "the link was replaced by a file";
    EXPECT_EQ(fs::read_symlink(place.book), target);
}

const std::string kAnnAndAdded = std::string(kAnn) + kAdded + "\r\n";

std::vector<BelongingsCase> Rows()
{
    using namespace std::string_literals;
    return {
        {"plain", kNothing, User::Root, {}, true, {}, kAnnAndAdded, std::nullopt, {}},
        {"owned_by_another_user_and_group", kOwners, User::Root, [](const Place& p) { Must("chown nobody:nogroup " + Quoted(p.book) + " && chmod 0664 " + Quoted(p.book)); }, true, {}, kAnnAndAdded, std::nullopt, {}},
        // The saver may not give a new file to root: the book is written in place.
        {"saved_by_a_member_of_its_group", kOwners, User::Nobody, [](const Place& p) { Must("chown root:nogroup " + Quoted(p.book) + " && chmod 0664 " + Quoted(p.book)); }, true, {}, kAnnAndAdded, std::nullopt, {}, true},
        {"an_acl_entry", kAttributes, User::Root, [](const Place& p) { Must("chmod 0644 " + Quoted(p.book) + " && setfacl -m u:nobody:rw " + Quoted(p.book)); }, true, {}, kAnnAndAdded, std::nullopt, {}},
        {"an_acl_entry_saved_by_that_user", kAttributes | kOwners, User::Nobody, [](const Place& p) { Must("chmod 0644 " + Quoted(p.book) + " && setfacl -m u:nobody:rw " + Quoted(p.book)); }, true, {}, kAnnAndAdded, std::nullopt, {}, true},
        // A new file in the folder would take the folder's default ACL; the book has none.
        {"a_folder_with_a_default_acl", kAttributes, User::Root, [](const Place& p) { Must("setfacl -d -m u:nobody:rwx " + Quoted(p.folder)); }, true, {}, kAnnAndAdded, std::nullopt, {}},
        {"user_attributes", kAttributes, User::Root, [](const Place& p) {
             Must("setfattr -n user.origin -v imported " + Quoted(p.book));
             Must("setfattr -n user.checked -v 2026 " + Quoted(p.book));
         },
         true,
         {},
         kAnnAndAdded,
         std::nullopt,
         {}},
        {"a_second_hard_link", kHardLinks, User::Root, [](const Place& p) { fs::create_hard_link(p.book, p.folder + "/other-name.txt"); }, true, {}, kAnnAndAdded, std::nullopt, [](const Place& p) {
             EXPECT_EQ(ReadFile(p.folder + "/other-name.txt"), kAnnAndAdded) << "the other name kept the old list";
             EXPECT_EQ(fs::hard_link_count(p.book), 2u); }, true},
        {"a_symbolic_link_to_the_book", kSymbolicLinks, User::Root, [](const Place& p) {
             fs::rename(p.book, p.folder + "/real.txt");
             fs::create_symlink("real.txt", p.book); }, true, {}, kAnnAndAdded, std::nullopt, [](const Place& p) {
             ExpectLinkStays(p, "real.txt");
             EXPECT_EQ(ReadFile(p.folder + "/real.txt"), kAnnAndAdded); }},
        // The load fails (no such file); the close creates the link's target.
        {"a_symbolic_link_to_nothing", kSymbolicLinks, User::Root, [](const Place& p) {
             fs::remove(p.book);
             fs::create_directory(p.folder + "/elsewhere");
             fs::create_symlink("elsewhere/book.txt", p.book); }, true, {}, std::string(kAdded) + "\r\n", std::nullopt, [](const Place& p) { ExpectLinkStays(p, "elsewhere/book.txt"); }},
        // No new file may appear in the folder, the book itself may be written.
        {"a_read_only_folder", kOwners, User::Nobody, [](const Place& p) { Must("chmod 0666 " + Quoted(p.book) + " && chmod 0555 " + Quoted(p.folder)); }, true, {}, kAnnAndAdded, std::nullopt, {}, true},
        {"rewritten_in_place_with_the_same_size_and_time", kNothing, User::Root, {}, true, [](const Place& p) { RewriteKeepingSizeAndTime(p.book, "bob@example.org\r\n"); }, kAnnAndAdded, "bob@example.org\r\n", {}},
        // Neither copy changes anything: the later one finds the earlier
        // one's book, which holds what it read and what it writes.
        {"another_copy_closes_first_both_unchanged", kNothing, User::Root, {}, false, AnotherCopyClosesUnchanged, kAnn, std::nullopt, {}},
        {"another_copy_closes_first_unchanged", kNothing, User::Root, {}, true, AnotherCopyClosesUnchanged, kAnnAndAdded, std::nullopt, {}},
        {"bytes_after_a_zero_byte", kNothing, User::Root, [](const Place& p) { WriteFile(p.book, "ann@example.org\r\n\0tail@example.org\r\n"s); }, false, {}, kAnn, "ann@example.org\r\n\0tail@example.org\r\n"s, {}},
        {"utf16", kNothing, User::Root, [](const Place& p) { WriteFile(p.book, "a\0n\0n\0\r\0\n\0"s); }, true, {}, "a\r\n"s + kAdded + "\r\n", "a\0n\0n\0\r\0\n\0"s, {}},
    };
}

const FileSystemCase kFileSystems[] = {
    {"ext4", kOwners | kAttributes | kHardLinks | kSymbolicLinks},
    {"tmpfs", kOwners | kAttributes | kHardLinks | kSymbolicLinks},
    {"vfat", kNothing},
};

// What the window said at its close: the error and each warning, a line each.
struct Said {
    std::string error;
    std::vector<std::string> warnings;
};

// Drops to `user` for good: nobody's own group and no other.
bool BecomeUser(User user)
{
    if (user == User::Root) return true;
    const gid_t group = kNobody;
    return ::setgroups(1, &group) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

class Belongings : public ::testing::TestWithParam<std::tuple<FileSystemCase, BelongingsCase>> {
protected:
    // The window in a child process of `user`: loaded, changed, closed.
    Said RunTheWindow(const BelongingsCase& row, const Place& place)
    {
        const std::optional<std::string> said = InChildWithin(60, [&] {
            if (!BecomeUser(row.user)) return std::string("(cannot become the user)");
            NotedWarnings warnings;
            Panel window;
            MessageOf([&] { LoadAddressBook(place.book, *window.addresses, *window.log); });
            if (row.windowAdds) window.addresses->Items().Add(kAdded);
            if (row.whileOpen) row.whileOpen(place);
            std::string out = MessageOf([&] { SaveAddressBook(place.book, *window.addresses); });
            for (const std::string& warning : warnings.All()) out += "\n" + warning;
            return out;
        });
        Said result;
        std::istringstream lines(said.value_or("(the window hung)"));
        std::getline(lines, result.error);
        for (std::string line; std::getline(lines, line);) result.warnings.push_back(line);
        return result;
    }
};

TEST_P(Belongings, TheCloseKeepsWhatBelongsToTheBook)
{
    const auto& [fileSystem, row] = GetParam();
    if ((row.needs & fileSystem.offers) != row.needs)
        GTEST_SKIP() << fileSystem.type << " has no owners, attributes or links of its own";
    MountedFileSystem mounted(fileSystem.type);
    if (!mounted.SkipReason().empty()) GTEST_SKIP() << mounted.SkipReason();

    const Place place{mounted.Path() + "/bin", mounted.Path() + "/bin/quenlark.txt"};
    fs::create_directory(place.folder);
    ::chmod(place.folder.c_str(), 0777);  // the second user may make files in it
    WriteFile(place.book, kAnn);
    ::chmod(place.book.c_str(), 0666);
    if (row.arrange) row.arrange(place);
    const bool existed = fs::exists(place.book);
    const std::string before = existed ? BelongingsOf(place.book) : "";
    // Held open, so that its inode number cannot be given to a new file.
    const int oldBook = ::open(place.book.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat old {};
    ::fstat(oldBook, &old);

    const Said said = RunTheWindow(row, place);
    ::chmod(place.folder.c_str(), 0777);  // a row may have taken it away

    EXPECT_EQ(said.error, "(no error)");
    EXPECT_EQ(ReadFile(place.book), row.saved);
    if (existed) {
        EXPECT_EQ(BelongingsOf(place.book), before);
        struct stat now {};
        ::stat(place.book.c_str(), &now);
        EXPECT_EQ(now.st_ino == old.st_ino, row.inPlace) << (row.inPlace ? "replaced" : "written in place");
    }
    if (oldBook >= 0) ::close(oldBook);
    const std::vector<std::string> kept = KeptBooks(place.folder, "quenlark.txt");
    for (const std::string& name : LeftBeside(place.folder, "quenlark.txt")) {
        const bool expected = std::find(kept.begin(), kept.end(), name) != kept.end() ||
                              name == "other-name.txt" || name == "real.txt" || name == "elsewhere";
        EXPECT_TRUE(expected) << name << " was left beside the book";
    }
    if (row.kept) {
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadFile(place.folder + "/" + kept[0]), *row.kept);
        EXPECT_EQ(said.warnings, std::vector<std::string>{
                                     quenlark::KeptBookWarning(place.book, place.folder + "/" + kept[0])});
    } else {
        EXPECT_EQ(kept, std::vector<std::string>{});
        EXPECT_EQ(said.warnings, std::vector<std::string>{});
    }
    if (row.alsoCheck) row.alsoCheck(place);
}

INSTANTIATE_TEST_SUITE_P(
    FileSystems, Belongings, ::testing::Combine(::testing::ValuesIn(kFileSystems), ::testing::ValuesIn(Rows())),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).type) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
