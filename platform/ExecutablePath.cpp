#include "ExecutablePath.h"

#include <unistd.h>

namespace vcl {

std::string ExecutablePathFromSystem()
{
    // readlink does not say how long the target is: grow until it fits.
    for (size_t size = 256; size <= 65536; size *= 2) {
        std::string path(size, '\0');
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) return {};
        if (static_cast<size_t>(length) < path.size()) {
            path.resize(static_cast<size_t>(length));
            return path;
        }
    }
    return {};
}

}  // namespace vcl
