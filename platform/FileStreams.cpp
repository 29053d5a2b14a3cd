#include "FileStreams.h"

#include "Exceptions.h"
#include "SysUtils.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vcl {

namespace {

// Closes a descriptor on every path out of a function.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        if (this != &other) {
            if (fd_ >= 0) ::close(fd_);
            fd_ = other.release();
        }
        return *this;
    }
    ~FileDescriptor() { if (fd_ >= 0) ::close(fd_); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() { const int fd = fd_; fd_ = -1; return fd; }

private:
    int fd_ = -1;
};

bool LockWholeFile(int fd, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// How many bytes it read, or -1.
ssize_t ReadFully(int fd, char* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;  // the file shrank since fstat: keep what was there
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

bool WriteFully(int fd, std::string_view bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Where the bytes really go: the target of a symbolic link, so that the link
// is not replaced by a plain file.
std::string ResolveTarget(const std::string& path)
{
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) return resolved;
    return path;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Windows refuses to open a folder as a file; Linux opens it and fails the
// read. A FIFO, socket or device is no file to read or replace either. Linux
// has no text of its own for that; ENXIO's, "No such device or address", is
// the one its open gives for a socket and for a FIFO with no one at the
// other end.
int NotARegularFileError(const struct stat& info)
{
    return S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// How often a save looks again when another save moved a file to the path
// between its look and its lock: each turn needs another save to finish.
constexpr int kAttempts = 100;
// How many numbered names a kept file may try before the save gives up.
constexpr int kKeptNames = 1000;

// A file name that is removed again when it goes out of scope, unless it is
// released: a temporary or a kept copy of a save that did not complete.
class FileNameGuard {
public:
    FileNameGuard() = default;
    explicit FileNameGuard(std::string name) : name_(std::move(name)) {}
    FileNameGuard(FileNameGuard&& other) noexcept : name_(other.Release()) {}
    FileNameGuard& operator=(FileNameGuard&& other) noexcept
    {
        Remove();
        name_ = other.Release();
        return *this;
    }
    ~FileNameGuard() { Remove(); }
    const std::string& Name() const { return name_; }
    std::string Release() { return std::exchange(name_, std::string()); }

private:
    void Remove() { if (!name_.empty()) ::unlink(name_.c_str()); }

    std::string name_;
};

// The file a save replaces, held open with an exclusive lock until the save ends.
struct CurrentFile {
    FileDescriptor fd;
    struct stat info {};
    bool Exists() const { return fd.valid(); }
};

// Opens and locks the regular file now at `target`; none when there is none.
// Holding it open for writing gives the answers the in-place save gave: a
// read-only or busy file cannot be created, and readers of the old file wait
// out the save on its lock. After the lock the path must still name the file
// locked: another save may have renamed its new file over it meanwhile, and
// then that one is the file this save replaces.
CurrentFile LockCurrentFile(const std::string& path, const std::string& target)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        struct stat named {};
        if (::stat(target.c_str(), &named) != 0) {
            if (errno == ENOENT) return {};
            throw EFCreateError(path, SysErrorMessage(errno));
        }
        // Looked at before the open: opening a FIFO or a device can block or act on it.
        if (!S_ISREG(named.st_mode)) throw EFCreateError(path, SysErrorMessage(NotARegularFileError(named)));
        CurrentFile current{FileDescriptor(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))};
        if (!current.fd.valid()) {
            if (errno == ENOENT) continue;
            throw EFCreateError(path, SysErrorMessage(errno));
        }
        if (!LockWholeFile(current.fd.get(), F_WRLCK)) throw EFCreateError(path, SysErrorMessage(errno));
        if (::fstat(current.fd.get(), &current.info) != 0) throw EFCreateError(path, SysErrorMessage(errno));
        if (!S_ISREG(current.info.st_mode))
            throw EFCreateError(path, SysErrorMessage(NotARegularFileError(current.info)));
        struct stat now {};
        if (::stat(target.c_str(), &now) == 0 && SameFile(now, current.info)) return current;
    }
    throw EFCreateError(path, SysErrorMessage(EAGAIN));
}

// Writes the text to a fresh temporary file beside `target`, flushed to disk;
// `written` receives its status.
FileNameGuard WriteTemporary(const std::string& path, const std::string& target, std::string_view bytes,
                             mode_t mode, struct stat& written)
{
    std::string name = target + ".XXXXXX";
    FileDescriptor fresh(::mkostemp(name.data(), O_CLOEXEC));
    if (!fresh.valid()) throw EFCreateError(path, SysErrorMessage(errno));
    FileNameGuard temporary(name);
    ::fchmod(fresh.get(), mode);
    const bool done = WriteFully(fresh.get(), bytes) && ::fsync(fresh.get()) == 0 &&
                      ::fstat(fresh.get(), &written) == 0;
    const int closeResult = ::close(fresh.release());
    if (!done || closeResult != 0) throw EWriteError();
    return temporary;
}

// A file that the save must keep: there is one, it holds something, and it
// is not the one the text was made from.
bool NeedsKeeping(const CurrentFile& current, const KeepUnread& keep)
{
    if (!current.Exists() || current.info.st_size == 0) return false;
    return !keep.read || IdentityOf(current.info) != *keep.read;
}

// Copies the file at `target` into a new file `kept`; false when that name
// is taken. For file systems that refuse hard links.
bool CopyInto(const std::string& target, const std::string& kept, mode_t mode)
{
    FileDescriptor from(::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!from.valid()) throw EFCreateError(kept, SysErrorMessage(errno));
    FileDescriptor to(::open(kept.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!to.valid()) {
        if (errno == EEXIST) return false;
        throw EFCreateError(kept, SysErrorMessage(errno));
    }
    FileNameGuard copy(kept);
    std::string buffer(1 << 20, '\0');
    for (;;) {
        const ssize_t n = ::read(from.get(), buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw EFCreateError(kept, SysErrorMessage(errno));
        if (n == 0) break;
        if (!WriteFully(to.get(), std::string_view(buffer.data(), static_cast<size_t>(n))))
            throw EFCreateError(kept, SysErrorMessage(errno));
    }
    if (::fsync(to.get()) != 0 || ::close(to.release()) != 0) throw EFCreateError(kept, SysErrorMessage(errno));
    copy.Release();
    return true;
}

// Keeps the file at `target`, the one `current` holds, under the first free
// name that `keep` gives: a hard link, which is atomic and copies nothing
// however large the file, or a copy where the file system refuses links.
std::string KeepAside(const std::string& target, const CurrentFile& current, const KeepUnread& keep)
{
    for (int attempt = 1; attempt <= kKeptNames; ++attempt) {
        const std::string kept = keep.keptName(target, attempt);
        if (::link(target.c_str(), kept.c_str()) == 0) return kept;
        if (errno == EEXIST) continue;
        if (CopyInto(target, kept, current.info.st_mode & 07777)) return kept;
    }
    throw EFCreateError(keep.keptName(target, kKeptNames), SysErrorMessage(EEXIST));
}

// Puts the new file in place where there was no file: it must not replace
// one that another save put there meanwhile (EEXIST then).
int MoveIntoEmptyPlace(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without that kind of rename: a hard link is as exclusive.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST) return EEXIST;
    // Neither (a FAT stick): only a save in the very same instant can race this one.
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int MoveOver(const std::string& from, const std::string& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

namespace {

// The working folder's path. When the folder has been deleted the system no
// longer gives it as the working folder, but still knows the path it had.
std::string WorkingFolder()
{
    std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    if (cwd) return cwd.get();
    char link[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/cwd", link, sizeof link);
    if (length <= 0 || link[0] != '/') return {};
    std::string folder(link, static_cast<size_t>(length));
    const std::string_view deleted = " (deleted)";
    if (folder.size() > deleted.size() && folder.ends_with(deleted)) folder.resize(folder.size() - deleted.size());
    return folder;
}

}  // namespace

std::string ExpandFileName(const std::string& path)
{
    if (!path.empty() && path.front() == '/') return path;
    std::string full = WorkingFolder();
    if (full.empty()) return path;
    if (full.back() != '/') full += '/';
    return full + path;
}

size_t ReadWholeFileShared(const std::string& path,
                           const std::function<char*(size_t size)>& destination,
                           FileIdentity* identity)
{
    // Not waiting in the open: a FIFO with no writer would block it for ever.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) throw EFOpenError(path, SysErrorMessage(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) throw EFOpenError(path, SysErrorMessage(errno));
    if (!S_ISREG(info.st_mode)) throw EFOpenError(path, SysErrorMessage(NotARegularFileError(info)));
    ::fcntl(fd.get(), F_SETFL, 0);  // the reads themselves may wait, as reads of a file do
    if (!LockWholeFile(fd.get(), F_RDLCK)) throw EFOpenError(path, SysErrorMessage(errno));

    const auto size = static_cast<size_t>(info.st_size);
    const ssize_t got = ReadFully(fd.get(), destination(size), size);
    if (got < 0) throw EFOpenError(path, SysErrorMessage(errno));
    if (identity) *identity = IdentityOf(info);
    return static_cast<size_t>(got);
}

std::string ReadWholeFileShared(const std::string& path)
{
    std::string bytes;
    bytes.resize(ReadWholeFileShared(path, [&bytes](size_t size) {
        bytes.resize(size);
        return bytes.data();
    }));
    return bytes;
}

SaveOutcome WriteWholeFileAtomically(const std::string& path, std::string_view bytes, const KeepUnread* keep)
{
    const std::string target = ResolveTarget(path);
    CurrentFile current = LockCurrentFile(path, target);
    struct stat written {};
    FileNameGuard temporary = WriteTemporary(
        path, target, bytes, current.Exists() ? (current.info.st_mode & 07777) : NewFileMode(), written);
    // The file is kept only once the new text is safely written, so that a
    // failed save leaves no copy behind.
    FileNameGuard kept;
    for (int attempt = 0;; ++attempt) {
        if (keep && NeedsKeeping(current, *keep)) kept = FileNameGuard(KeepAside(target, current, *keep));
        const int error = current.Exists() ? MoveOver(temporary.Name(), target)
                                           : MoveIntoEmptyPlace(temporary.Name(), target);
        if (error == 0) break;
        kept = FileNameGuard();
        if (error != EEXIST || current.Exists() || attempt >= kAttempts)
            throw EFCreateError(path, SysErrorMessage(error));
        // Another save created the file meanwhile: that one is the file this save replaces.
        current = LockCurrentFile(path, target);
    }
    temporary.Release();
    // Make the rename itself durable.
    FileDescriptor folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid()) ::fsync(folder.get());
    return {IdentityOf(written), kept.Release()};
}

}  // namespace vcl
