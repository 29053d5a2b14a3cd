#include "tests/support/Files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace quenlark::testing {

std::string ReadFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    // One byte more than the file's size: the read that finds the end needs
    // room, and must not make the string grow (and copy) at the last moment.
    struct stat status {};
    const bool sized = ::fstat(fd, &status) == 0 && status.st_size > 0;
    std::string bytes(sized ? static_cast<size_t>(status.st_size) + 1 : 4096, '\0');
    size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(2 * bytes.size());
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n > 0) used += static_cast<size_t>(n);
        else if (n == 0 || errno != EINTR) break;
    }
    ::close(fd);
    bytes.resize(used);
    return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

void ReplaceByRename(const std::string& path, std::string_view bytes)
{
    const std::string fresh = path + ".new";
    WriteFile(fresh, bytes);
    if (std::rename(fresh.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot rename " + fresh);
}

}  // namespace quenlark::testing
