#include "FileStreams.h"

#include "Exceptions.h"
#include "SysUtils.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vcl {

namespace {

// Closes a descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { if (fd_ >= 0) ::close(fd_); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() { const int fd = fd_; fd_ = -1; return fd; }

private:
    int fd_;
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

}  // namespace

std::string ExpandFileName(const std::string& path)
{
    if (!path.empty() && path.front() == '/') return path;
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof cwd) == nullptr) return path;
    std::string full(cwd);
    if (full.back() != '/') full += '/';
    return full + path;
}

size_t ReadWholeFileShared(const std::string& path,
                           const std::function<char*(size_t size)>& destination)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) throw EFOpenError(path, SysErrorMessage(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) throw EFOpenError(path, SysErrorMessage(errno));
    // Windows refuses to open a folder as a file; Linux opens it and fails the read.
    if (S_ISDIR(info.st_mode)) throw EFOpenError(path, SysErrorMessage(EISDIR));
    if (!LockWholeFile(fd.get(), F_RDLCK)) throw EFOpenError(path, SysErrorMessage(errno));

    const auto size = static_cast<size_t>(info.st_size);
    const ssize_t got = ReadFully(fd.get(), destination(size), size);
    if (got < 0) throw EFOpenError(path, SysErrorMessage(errno));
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

void WriteWholeFileAtomically(const std::string& path, std::string_view bytes)
{
    const std::string target = ResolveTarget(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;

    // Holding the old file open for writing gives the answers the in-place
    // save gave: a read-only or busy file cannot be created, and readers of
    // the old file wait out the save on its lock.
    FileDescriptor current(exists ? ::open(target.c_str(), O_WRONLY | O_CLOEXEC) : -1);
    if (exists && !current.valid()) throw EFCreateError(path, SysErrorMessage(errno));
    if (current.valid() && !LockWholeFile(current.get(), F_WRLCK))
        throw EFCreateError(path, SysErrorMessage(errno));

    std::string temporary = target + ".XXXXXX";
    FileDescriptor fresh(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fresh.valid()) throw EFCreateError(path, SysErrorMessage(errno));
    ::fchmod(fresh.get(), exists ? (old.st_mode & 07777) : NewFileMode());

    const bool written = WriteFully(fresh.get(), bytes) && ::fsync(fresh.get()) == 0;
    const int closeResult = ::close(fresh.release());
    if (!written || closeResult != 0) {
        ::unlink(temporary.c_str());
        throw EWriteError();
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw EFCreateError(path, SysErrorMessage(error));
    }
    // Make the rename itself durable.
    FileDescriptor folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid()) ::fsync(folder.get());
}

}  // namespace vcl
