#pragma once
// The means a test needs to make a file or folder unwritable when it runs as
// root, which writes through permission bits: the immutable attribute, a
// small tmpfs, or a child process that drops to an unprivileged user.
#include "ChildProcess.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace quenlark::testing {

inline bool SetImmutable(const std::string& path, bool on)
{
    const std::string command =
        std::string("chattr ") + (on ? "+i" : "-i") + " '" + path + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

// Mounts a tmpfs of `bytes` at `folder`; false when this process may not.
inline bool MountTinyTmpfs(const std::string& folder, size_t bytes)
{
    const std::string options = "size=" + std::to_string(bytes);
    return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

inline void Unmount(const std::string& folder) { ::umount2(folder.c_str(), MNT_DETACH); }

// Runs `step` in a child process as user `nobody` and returns what it
// returned; empty when the child could not drop its rights.
inline std::string RunAsNobody(const std::function<std::string()>& step)
{
    constexpr int kBoundSeconds = 120;  // a step that hangs fails, instead of hanging the run
    const std::optional<std::string> said = InChildWithin(kBoundSeconds, [&] {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) return std::string();
        return step();
    });
    return said.value_or("(the child was still running after " + std::to_string(kBoundSeconds) + " s)");
}

}  // namespace quenlark::testing
