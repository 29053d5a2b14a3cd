#include "FileStreams.h"

#include "ContentDigest.h"
#include "Exceptions.h"
#include "FileDescriptor.h"
#include "PosixFile.h"
#include "SysUtils.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vcl {

namespace {

// A read in pieces takes them this large: well within the processor's
// second-level cache, where the reader looks at each piece once it is in.
constexpr size_t kPiece = size_t(256) << 10;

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

FileRead ReadFileShared(const std::string& path, const std::function<char*(size_t size)>& destination,
                        const ReadOn& readOn)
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
    char* data = destination(size);
    FileRead read;
    ContentDigest digest;
    while (read.bytes < size) {
        const size_t piece = readOn && size - read.bytes > kPiece ? kPiece : size - read.bytes;
        const ssize_t got = ReadFully(fd.get(), data + read.bytes, piece);
        if (got < 0) throw EFOpenError(path, SysErrorMessage(errno));
        digest.Add(std::string_view(data + read.bytes, static_cast<size_t>(got)));
        read.bytes += static_cast<size_t>(got);
        if (readOn && !readOn(read.bytes)) break;
        if (static_cast<size_t>(got) < piece) break;  // the file shrank since fstat: keep what was there
    }
    read.content = {IdentityOf(info), digest.Value()};
    return read;
}

std::string ReadWholeFileShared(const std::string& path)
{
    std::string bytes;
    bytes.resize(ReadFileShared(
                     path, [&bytes](size_t size) {
                         bytes.resize(size);
                         return bytes.data();
                     })
                     .bytes);
    return bytes;
}

}  // namespace vcl
