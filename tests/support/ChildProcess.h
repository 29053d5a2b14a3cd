#pragma once
// Child processes forked from a test, the one way the tests fork: a child that
// runs a step and never returns into the test runner, and a step run in a
// child whose answer comes back through a pipe, within a time bound.
#include "platform/Exceptions.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace quenlark::testing {

// A child process forked from the test. It runs `body` and ends with exit
// code 0, or prints the error and ends with 2; it never returns into the
// test runner. The child must touch no widget (Qt's threads do not survive
// a fork): reading a list box's items and writing files is safe.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& body)
    {
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ != 0) return;
        try {
            body();
        } catch (const vcl::Exception& error) {
            std::fprintf(stderr, "child: %s\n", error.Message().c_str());
            ::_exit(2);
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess()
    {
        if (pid_ > 0 && !reaped_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
    }

    bool Started() const { return pid_ > 0; }
    void Kill() { ::kill(pid_, SIGKILL); }

    // The raw wait status.
    int Wait()
    {
        while (!reaped_) {
            if (::waitpid(pid_, &status_, 0) == pid_) reaped_ = true;
            else if (errno != EINTR) break;
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    int status_ = 0;
    bool reaped_ = false;
};

// Runs `step` in a child process and gives back what it returned; nothing
// when the child was still running after `seconds` (it is killed then), so
// that a step that waits for ever fails its test instead of hanging the run.
inline std::optional<std::string> InChildWithin(int seconds, const std::function<std::string()>& step)
{
    int channel[2];
    if (::pipe(channel) != 0) return "(no pipe)";
    ChildProcess child([&] {
        ::close(channel[0]);
        const std::string said = step();
        if (::write(channel[1], said.data(), said.size()) < 0) ::_exit(4);
    });
    ::close(channel[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::string said;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            ::close(channel[0]);
            return std::nullopt;  // the child is killed as it goes out of scope
        }
        pollfd ready{channel[0], POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left)) <= 0) continue;
        char buffer[512];
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n <= 0) break;
        said.append(buffer, static_cast<size_t>(n));
    }
    ::close(channel[0]);
    const int status = child.Wait();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "(the child died: " + std::to_string(status) + ")";
    return said;
}

}  // namespace quenlark::testing
