#include "FileSave.h"

#include "ContentDigest.h"
#include "Exceptions.h"
#include "PosixFile.h"
#include "SysUtils.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <sys/xattr.h>
#include <vector>

namespace vcl {

namespace {

// How often the open looks again when another save moved a file to the path
// between its look and its lock: each turn needs another save to finish.
constexpr int kAttempts = 100;
// How many numbered names a kept file may try before the save gives up.
constexpr int kKeptNames = 1000;
// Symbolic links followed before the name counts as a loop.
constexpr int kMaxLinks = 40;

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The name at the end of the symbolic links that start at `path`, whether
// or not a file is there: a link to nothing leads to the name to create.
std::string EndOfLinks(const std::string& path)
{
    std::string name = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(name.c_str(), target, sizeof target);
        if (length < 0 || static_cast<size_t>(length) >= sizeof target) return name;
        std::string next(target, static_cast<size_t>(length));
        name = next.front() == '/' ? next : FolderOf(name) + "/" + next;
    }
    return name;
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The extended attributes' names (ACLs among them, as system.posix_acl_*);
// none where the file system has none. False when they cannot be listed.
bool AttributeNames(int fd, std::vector<std::string>& names)
{
    names.clear();
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0) return errno == ENOTSUP;
        std::string list(static_cast<size_t>(size), '\0');
        const ssize_t got = ::flistxattr(fd, list.data(), list.size());
        if (got < 0 && errno == ERANGE) continue;  // grew meanwhile
        if (got < 0) return false;
        for (size_t pos = 0; pos < static_cast<size_t>(got);) {
            const size_t end = list.find('\0', pos);
            names.push_back(list.substr(pos, end - pos));
            pos = end + 1;
        }
        return true;
    }
}

bool AttributeValue(int fd, const std::string& name, std::string& value)
{
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
        if (size < 0) return false;
        value.assign(static_cast<size_t>(size), '\0');
        const ssize_t got = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
        if (got < 0 && errno == ERANGE) continue;
        if (got < 0) return false;
        value.resize(static_cast<size_t>(got));
        return true;
    }
}

// Gives `to` exactly the extended attributes of `from`: each of them, and
// none that it took from elsewhere (a folder's default ACL).
bool CopyAttributes(int from, int to)
{
    std::vector<std::string> wanted, present;
    if (!AttributeNames(from, wanted) || !AttributeNames(to, present)) return false;
    std::string value;
    for (const std::string& name : wanted)
        if (!AttributeValue(from, name, value) || ::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0)
            return false;
    for (const std::string& name : present)
        if (std::find(wanted.begin(), wanted.end(), name) == wanted.end() && ::fremovexattr(to, name.c_str()) != 0)
            return false;
    return true;
}

// Owner and group first (a change of owner clears the set-id bits), the
// attributes with the ACL next, the mode last: with an ACL the mode's group
// bits are its mask, the same on both.
bool CopyEverythingButTheBytes(int from, const struct stat& info, int to)
{
    return ::fchown(to, info.st_uid, info.st_gid) == 0 && CopyAttributes(from, to) &&
           ::fchmod(to, info.st_mode & 07777) == 0;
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

// Copies the file at `from` into a new file `kept`; false when that name is
// taken. The copy is made under a temporary name beside `from` (kept books
// lie beside it too) and moved to `kept` whole, so that a crash never leaves
// half a kept book under its name.
bool CopyInto(const std::string& from, const std::string& kept, mode_t mode)
{
    FileDescriptor source(::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!source.valid()) throw EFCreateError(kept, SysErrorMessage(errno));
    std::string name = from + ".XXXXXX";  // named as the save's own temporaries
    FileDescriptor copy(::mkostemp(name.data(), O_CLOEXEC));
    if (!copy.valid()) throw EFCreateError(kept, SysErrorMessage(errno));
    FileNameGuard temporary(name);
    std::string buffer(1 << 20, '\0');
    for (off_t offset = 0;;) {
        const ssize_t n = ReadFully(source.get(), buffer.data(), buffer.size());
        if (n < 0) throw EFCreateError(kept, SysErrorMessage(errno));
        if (n == 0) break;
        if (!WriteFullyAt(copy.get(), std::string_view(buffer.data(), static_cast<size_t>(n)), offset))
            throw EFCreateError(kept, SysErrorMessage(errno));
        offset += n;
    }
    if (::fchmod(copy.get(), mode) != 0 || ::fsync(copy.get()) != 0 || ::close(copy.release()) != 0)
        throw EFCreateError(kept, SysErrorMessage(errno));
    const int error = MoveIntoEmptyPlace(name, kept);
    if (error == EEXIST) return false;
    if (error != 0) throw EFCreateError(kept, SysErrorMessage(error));
    temporary.Release();
    return true;
}

void SyncFolderOf(const std::string& path)
{
    FileDescriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid()) ::fsync(folder.get());
}

}  // namespace

FileNameGuard& FileNameGuard::operator=(FileNameGuard&& other) noexcept
{
    Remove();
    name_ = other.Release();
    return *this;
}

void FileNameGuard::Remove()
{
    if (!name_.empty()) ::unlink(name_.c_str());
}

FileUnderSave::FileUnderSave(const std::string& path) : path_(path), target_(EndOfLinks(path))
{
    // After the lock the name must still lead to the file locked: another
    // save may have renamed its new file over it meanwhile, and then that one
    // is the file this save writes.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        struct stat named {};
        if (::stat(target_.c_str(), &named) != 0) {
            if (errno == ENOENT) return;
            throw EFCreateError(path_, SysErrorMessage(errno));
        }
        // Looked at before the open: opening a FIFO or a device can block or act on it.
        if (!S_ISREG(named.st_mode)) throw EFCreateError(path_, SysErrorMessage(NotARegularFileError(named)));
        fd_ = FileDescriptor(::open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!fd_.valid()) {
            if (errno == ENOENT) continue;
            throw EFCreateError(path_, SysErrorMessage(errno));
        }
        if (!LockWholeFile(fd_.get(), F_WRLCK) || ::fstat(fd_.get(), &info_) != 0)
            throw EFCreateError(path_, SysErrorMessage(errno));
        if (!S_ISREG(info_.st_mode)) throw EFCreateError(path_, SysErrorMessage(NotARegularFileError(info_)));
        struct stat now {};
        if (::stat(target_.c_str(), &now) == 0 && SameFile(now, info_)) return;
        fd_ = FileDescriptor();
    }
    throw EFCreateError(path_, SysErrorMessage(EAGAIN));
}

std::optional<FileUnderSave::Comparison> FileUnderSave::Compare(std::string_view bytes) const
{
    FileDescriptor reader(::open(target_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!reader.valid()) return std::nullopt;
    ContentDigest digest;
    Comparison result{0, true};
    std::string buffer(1 << 20, '\0');
    for (size_t offset = 0;;) {
        const ssize_t n = ReadFully(reader.get(), buffer.data(), buffer.size());
        if (n < 0) return std::nullopt;
        if (n == 0) {
            result.holds = result.holds && offset == bytes.size();
            break;
        }
        const std::string_view piece(buffer.data(), static_cast<size_t>(n));
        digest.Add(piece);
        result.holds = result.holds && bytes.substr(std::min(offset, bytes.size()), piece.size()) == piece;
        offset += piece.size();
    }
    result.digest = digest.Value();
    return result;
}

FileNameGuard FileUnderSave::KeepAside(const std::function<std::string(int attempt)>& name, bool mayLink) const
{
    for (int attempt = 1; attempt <= kKeptNames; ++attempt) {
        const std::string kept = name(attempt);
        if (mayLink) {
            if (::link(target_.c_str(), kept.c_str()) == 0) return FileNameGuard(kept);
            if (errno == EEXIST) continue;
        }
        if (CopyInto(target_, kept, info_.st_mode & 07777)) return FileNameGuard(kept);
    }
    throw EFCreateError(name(kKeptNames), SysErrorMessage(EEXIST));
}

FileIdentity FileUnderSave::WriteInPlace(std::string_view bytes)
{
    if (!Exists()) {
        fd_ = FileDescriptor(::open(target_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666));
        if (!fd_.valid() || !LockWholeFile(fd_.get(), F_WRLCK)) throw EFCreateError(path_, SysErrorMessage(errno));
    }
    const auto size = static_cast<off_t>(bytes.size());
    if (size > info_.st_size && ::fallocate(fd_.get(), FALLOC_FL_KEEP_SIZE, 0, size) != 0 &&
        (errno == ENOSPC || errno == EDQUOT))
        throw EWriteError();
    if (!WriteFullyAt(fd_.get(), bytes, 0) || ::ftruncate(fd_.get(), size) != 0 || ::fsync(fd_.get()) != 0 ||
        ::fstat(fd_.get(), &info_) != 0)
        throw EWriteError();
    return IdentityOf(info_);
}

Replacement::Replacement(const FileUnderSave& file, FileNameGuard name, FileDescriptor fd)
    : path_(file.path_), target_(file.target_), replaces_(file.Exists()), name_(std::move(name)), fd_(std::move(fd))
{
}

std::optional<Replacement> Replacement::Prepare(const FileUnderSave& file, std::string_view bytes)
{
    std::string name = file.target_ + ".XXXXXX";
    FileDescriptor fd(::mkostemp(name.data(), O_CLOEXEC));
    if (!fd.valid()) {
        if (errno == EACCES || errno == EPERM) return std::nullopt;
        throw EFCreateError(file.path_, SysErrorMessage(errno));
    }
    FileNameGuard temporary(name);
    if (!WriteFullyAt(fd.get(), bytes, 0)) throw EWriteError();
    const bool given = file.Exists() ? CopyEverythingButTheBytes(file.fd_.get(), file.info_, fd.get())
                                     : ::fchmod(fd.get(), NewFileMode()) == 0;
    if (!given) return std::nullopt;
    if (::fsync(fd.get()) != 0) throw EWriteError();
    return Replacement(file, std::move(temporary), std::move(fd));
}

std::optional<FileIdentity> Replacement::PutInPlace()
{
    if (replaces_) {
        if (::rename(name_.Name().c_str(), target_.c_str()) != 0) throw EFCreateError(path_, SysErrorMessage(errno));
    } else if (const int error = MoveIntoEmptyPlace(name_.Name(), target_); error != 0) {
        if (error == EEXIST) return std::nullopt;
        throw EFCreateError(path_, SysErrorMessage(error));
    }
    name_.Release();
    struct stat info {};
    ::fstat(fd_.get(), &info);  // after the rename, which moves the change time
    SyncFolderOf(target_);
    return IdentityOf(info);
}

}  // namespace vcl
