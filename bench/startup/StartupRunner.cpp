// Start-up and idle memory: the program with a book of a million addresses,
// the same with a book of three, a bare Qt window showing the same skin and,
// for reference, the same window drawing one line of text, each started many
// times in alternation on the X server named by DISPLAY. Each run is timed
// from just before the spawn to the first complete paint the program reports
// (see FirstPaintProbe.h); the medians go in the table.
//
//   bench_startup_runner --program=PATH --bare=PATH [--bare-text=PATH] [--runs=N]
//                        [--rows=FILE]
#include "support/AddressBookData.h"
#include "support/ResultRows.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace quenlark::bench {
namespace {

using quenlark::testing::TempFolder;
using quenlark::testing::WriteFile;

constexpr int kTimeoutMilliseconds = 60'000;

struct Options {
    std::string program;
    std::string bare;
    std::string bareText;
    int runs = 20;
};

Options ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--program=", 0) == 0) options.program = arg.substr(10);
        else if (arg.rfind("--bare=", 0) == 0) options.bare = arg.substr(7);
        else if (arg.rfind("--bare-text=", 0) == 0) options.bareText = arg.substr(12);
        else if (arg.rfind("--runs=", 0) == 0)
            options.runs = std::max(1, std::atoi(arg.c_str() + 7));
        else throw std::runtime_error("unknown argument " + arg);
    }
    if (options.program.empty() || options.bare.empty())
        throw std::runtime_error(
            "usage: bench_startup_runner --program=PATH --bare=PATH [--bare-text=PATH] [--runs=N] "
            "[--rows=FILE]");
    return options;
}

long long MonotonicNanoseconds()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

struct Sample {
    double seconds;
    double residentBytes;
};

// One program to start: its executable, in its own folder, which is also the
// working folder (the program's address book lies beside its executable).
struct Subject {
    std::string name;
    std::string executable;
    std::vector<Sample> samples;
};

std::string ValueAfter(const std::string& output, const std::string& key)
{
    const size_t at = output.find(key + " ");
    if (at == std::string::npos) return {};
    const size_t end = output.find('\n', at);
    return output.substr(at + key.size() + 1, end - at - key.size() - 1);
}

// Reads the child's standard output to its end, or until the time runs out.
std::string ReadAll(int fd, pid_t child)
{
    std::string output;
    const long long deadline = MonotonicNanoseconds() + kTimeoutMilliseconds * 1'000'000LL;
    for (;;) {
        const long long left = (deadline - MonotonicNanoseconds()) / 1'000'000;
        pollfd wait {fd, POLLIN, 0};
        if (left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) == 0) {
            ::kill(child, SIGKILL);
            throw std::runtime_error("no first paint within 60 s");
        }
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return output;
        output.append(buffer, static_cast<size_t>(n));
    }
}

Sample RunOnce(const Subject& subject, const std::string& errorLog)
{
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string folder = std::filesystem::path(subject.executable).parent_path().string();
    ::posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    char* argv[] = {const_cast<char*>(subject.executable.c_str()), nullptr};

    pid_t child = 0;
    const long long start = MonotonicNanoseconds();
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + subject.executable + ": " +
                                 std::strerror(spawned));
    }
    std::string output;
    try {
        output = ReadAll(pipeEnds[0], child);
    } catch (...) {
        ::close(pipeEnds[0]);
        ::waitpid(child, nullptr, 0);
        throw;
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);

    const std::string paint = ValueAfter(output, "first-paint-ns");
    const std::string resident = ValueAfter(output, "idle-rss-bytes");
    if (paint.empty() || resident.empty())
        throw std::runtime_error(subject.name + " reported no first paint; its errors are in " +
                                 errorLog);
    return {static_cast<double>(std::stoll(paint) - start) / 1e9, std::stod(resident)};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double MedianSeconds(const Subject& subject)
{
    std::vector<double> values;
    for (const Sample& sample : subject.samples) values.push_back(sample.seconds);
    return Median(values);
}

double MedianResident(const Subject& subject)
{
    std::vector<double> values;
    for (const Sample& sample : subject.samples) values.push_back(sample.residentBytes);
    return Median(values);
}

// A copy of the program in its own folder beside an address book of `count`.
std::string PlaceProgram(const TempFolder& work, const std::string& folderName,
                         const std::string& program, size_t count)
{
    const std::string folder = work / folderName;
    std::filesystem::create_directory(folder);
    const std::string executable = folder + "/quenlark";
    std::filesystem::copy_file(program, executable);
    WriteFile(folder + "/quenlark.txt", MakeAddressBookText(count));
    return executable;
}

// A floor, copied beside the others so that all start from the same kind of place.
std::string PlaceBare(const TempFolder& work, const std::string& folderName, const std::string& bare)
{
    const std::string folder = work / folderName;
    std::filesystem::create_directory(folder);
    const std::string executable = folder + "/bare-skin";
    std::filesystem::copy_file(bare, executable);
    return executable;
}

void PrintSpread(const Subject& subject)
{
    std::vector<double> seconds;
    for (const Sample& sample : subject.samples) seconds.push_back(sample.seconds * 1e3);
    std::sort(seconds.begin(), seconds.end());
    std::printf("%-34s runs %zu  first paint ms: min %.1f  median %.1f  max %.1f  "
                "idle RSS %.1f MiB\n",
                subject.name.c_str(), seconds.size(), seconds.front(), Median(seconds),
                seconds.back(), MedianResident(subject) / (1024.0 * 1024.0));
}

std::vector<Row> TableRows(const Subject& big, const Subject& small, const Subject& bare,
                           const Subject* bareText)
{
    std::vector<Row> rows{
        {"Start-up, exec to first complete paint, 1,000,000-address book vs 3-address book",
         Unit::Seconds, MedianSeconds(big), MedianSeconds(small), {1.3, 0}},
        {"Start-up, exec to first complete paint, 1,000,000-address book vs a bare Qt window "
         "showing the skin",
         Unit::Seconds, MedianSeconds(big), MedianSeconds(bare), {1.2, 0}},
        {"Start-up, exec to first complete paint, 3-address book vs the bare Qt window",
         Unit::Seconds, MedianSeconds(small), MedianSeconds(bare), {}},
        {"Resident memory at idle after the first paint, 3-address book vs the bare Qt window",
         Unit::Bytes, MedianResident(small), MedianResident(bare), {1.2, 0}},
        {"Resident memory at idle after the first paint, 1,000,000-address book vs the bare Qt "
         "window",
         Unit::Bytes, MedianResident(big), MedianResident(bare), {}},
    };
    if (bareText != nullptr) {
        rows.push_back({"Start-up, exec to first complete paint, 3-address book vs the bare Qt window "
                        "with one line of text in Tahoma",
                        Unit::Seconds, MedianSeconds(small), MedianSeconds(*bareText), {}});
        rows.push_back({"Resident memory at idle, 3-address book vs the bare Qt window with one line "
                        "of text",
                        Unit::Bytes, MedianResident(small), MedianResident(*bareText), {}});
    }
    return rows;
}

}  // namespace
}  // namespace quenlark::bench

int main(int argc, char** argv)
{
    using namespace quenlark::bench;
    try {
        const std::string rowsPath = TakeRowsArgument(argc, argv);
        const Options options = ParseOptions(argc, argv);
        if (std::getenv("DISPLAY") == nullptr) throw std::runtime_error("DISPLAY is not set");
        ::unsetenv("QT_QPA_PLATFORM");  // the real X server, as a person's desktop

        TempFolder work;
        Subject big{"program, 1,000,000-address book",
                    PlaceProgram(work, "million", options.program, kMillion), {}};
        Subject small{"program, 3-address book",
                      PlaceProgram(work, "three", options.program, 3), {}};
        Subject bare{"bare Qt window with the skin", PlaceBare(work, "bare", options.bare), {}};
        std::vector<Subject*> subjects{&big, &small, &bare};
        Subject bareText{"bare Qt window, skin and text", {}, {}};
        if (!options.bareText.empty()) {
            bareText.executable = PlaceBare(work, "bare-text", options.bareText);
            subjects.push_back(&bareText);
        }
        const std::string errorLog = work / "stderr.txt";

        for (Subject* subject : subjects) RunOnce(*subject, errorLog);  // warm the caches
        for (int run = 0; run < options.runs; ++run) {
            // Each round starts with the next subject, so none always goes first.
            for (size_t i = 0; i < subjects.size(); ++i) {
                Subject& subject = *subjects[(run + i) % subjects.size()];
                subject.samples.push_back(RunOnce(subject, errorLog));
            }
        }
        for (Subject* subject : subjects) PrintSpread(*subject);
        PublishRows(rowsPath, TableRows(big, small, bare,
                                        options.bareText.empty() ? nullptr : &bareText));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_startup_runner: %s\n", error.what());
        return 1;
    }
    return 0;
}
