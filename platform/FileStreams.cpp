#include "FileStreams.h"

#include "Exceptions.h"
#include "FileDescriptor.h"
#include "PosixFile.h"
#include "SysUtils.h"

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

SharedReadFile OpenSharedForReading(const std::string& path)
{
    // Not waiting in the open: a FIFO with no writer would block it for ever.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) throw EFOpenError(path, SysErrorMessage(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) throw EFOpenError(path, SysErrorMessage(errno));
    if (!S_ISREG(info.st_mode)) throw EFOpenError(path, SysErrorMessage(NotARegularFileError(info)));
    ::fcntl(fd.get(), F_SETFL, 0);  // the reads themselves may wait, as reads of a file do
    if (!LockWholeFile(fd.get(), F_RDLCK)) throw EFOpenError(path, SysErrorMessage(errno));
    return {std::move(fd), IdentityOf(info), static_cast<size_t>(info.st_size)};
}

std::string ReadWholeFileShared(const std::string& path)
{
    const SharedReadFile file = OpenSharedForReading(path);
    std::string bytes(file.size, '\0');
    const ssize_t got = ReadFully(file.fd.get(), bytes.data(), bytes.size());
    if (got < 0) throw EFOpenError(path, SysErrorMessage(errno));
    bytes.resize(static_cast<size_t>(got));  // fewer when the file shrank since it was opened
    return bytes;
}

}  // namespace vcl
