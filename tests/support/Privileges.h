#pragma once
// The means a test needs to make a file or folder unwritable when it runs as
// root, which writes through permission bits: the immutable attribute, a
// small tmpfs, or a child process that drops to an unprivileged user.
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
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
// printed to the pipe; empty when the child could not drop its rights.
inline std::string RunAsNobody(const std::function<std::string()>& step)
{
    int channel[2];
    if (::pipe(channel) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(1);
        const std::string said = step();
        if (::write(channel[1], said.data(), said.size()) < 0) ::_exit(1);
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string said;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0) said.append(buffer, size_t(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return said;
}

}  // namespace quenlark::testing
