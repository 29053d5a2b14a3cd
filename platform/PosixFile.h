#pragma once
// The few POSIX steps that the file reading and the file saving share.
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace vcl {

// An open-file-description lock on the whole file, without waiting.
inline bool LockWholeFile(int fd, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Writes every byte at `offset`; false (errno set) when that cannot be done.
inline bool WriteFullyAt(int fd, std::string_view bytes, off_t offset)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Reads up to `size` bytes, retrying short reads; how many, or -1. From
// `offset` when one is given (the descriptor's position stays where it is, so
// threads may share it), else from the descriptor's position.
inline ssize_t ReadFully(int fd, char* data, size_t size, std::optional<off_t> offset = std::nullopt)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = offset ? ::pread(fd, data + done, size - done, *offset + static_cast<off_t>(done))
                                 : ::read(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

// Windows refuses to open a folder as a file; Linux opens it and fails the
// read. A FIFO, socket or device is no file to read or replace either. Linux
// has no text of its own for that; ENXIO's, "No such device or address", is
// the one its open gives for a socket and for a FIFO with no one at the
// other end.
inline int NotARegularFileError(const struct stat& info)
{
    return S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
}

}  // namespace vcl
