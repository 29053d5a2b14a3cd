// Start-up and idle memory: the program with a book of a million addresses,
// the same with a book of three, a bare Qt window showing the same skin and,
// for reference, the same window drawing one line of text, each started many
// times in alternation on the X server named by DISPLAY. Each run is timed
// from just before the spawn to the first complete paint the program reports
// (see FirstPaintProbe.h); the medians go in the table.
//
//   bench_startup_runner --program=PATH --bare=PATH [--bare-text=PATH] [--runs=N]
//                        [--ten-million] [--rest=SECONDS] [--rows=FILE]
//
// The program with the million-address book is also started with huge pages
// refused to it by the kernel (PR_SET_THP_DISABLE, which a child inherits and
// keeps across exec), as the system setting "never" refuses them to every
// process: what a machine without huge pages gets. With --rest, the runner
// waits that long before each timed start, so that memory the previous run
// gave back has been handed back to the host by a virtual machine's balloon,
// as after a person's pause; without it the runs follow each other at once.
//
// Each run is also watched from outside (ScreenWatch.h): from just before
// the spawn to the first moment the X server shows the whole window as it
// looks when complete. That is what a person sees; the probe's figure is
// what the program believes.
#include "ScreenWatch.h"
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
#include <sys/prctl.h>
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
    bool tenMillion = false;
    int restSeconds = 0;
};

Options ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--program=", 0) == 0) options.program = arg.substr(10);
        else if (arg.rfind("--bare=", 0) == 0) options.bare = arg.substr(7);
        else if (arg.rfind("--bare-text=", 0) == 0) options.bareText = arg.substr(12);
        else if (arg == "--ten-million") options.tenMillion = true;
        else if (arg.rfind("--runs=", 0) == 0)
            options.runs = std::max(1, std::atoi(arg.c_str() + 7));
        else if (arg.rfind("--rest=", 0) == 0)
            options.restSeconds = std::max(0, std::atoi(arg.c_str() + 7));
        else throw std::runtime_error("unknown argument " + arg);
    }
    if (options.program.empty() || options.bare.empty())
        throw std::runtime_error(
            "usage: bench_startup_runner --program=PATH --bare=PATH [--bare-text=PATH] [--runs=N] "
            "[--ten-million] [--rest=SECONDS] [--rows=FILE]");
    return options;
}

long long MonotonicNanoseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

struct Sample {
    double seconds;        // to the first complete paint the program reports
    double screenSeconds;  // to the moment the X server shows the whole window
    double residentBytes;
};

// One program to start: its executable, in its own folder, which is also the
// working folder (the program's address book lies beside its executable).
struct Subject {
    std::string name;
    std::string executable = {};
    std::vector<Sample> samples = {};
    bool hugePagesRefused = false;
    // What the screen shows once the window is complete, read in the
    // warm-up run; the timed runs wait for it.
    ScreenPicture complete = {};
};

std::string ValueAfter(const std::string& output, const std::string& key)
{
    const size_t at = output.find(key + " ");
    if (at == std::string::npos) return {};
    const size_t end = output.find('\n', at);
    return output.substr(at + key.size() + 1, end - at - key.size() - 1);
}

// After the program's first paint, the screen is taken as complete once
// nothing more has been drawn for this long (the program stays up, idle,
// for 400 ms after its first paint).
constexpr int kQuietMilliseconds = 150;

// Follows one run: the program's output until it ends, and the screen. In
// the warm-up run (no picture of the complete window yet) the screen is read
// once it has been quiet after the first paint; in a timed run the time is
// taken at the first draw after which the screen shows that picture.
class RunWatch {
public:
    RunWatch(Subject& subject, ScreenWatch& screen, long long start)
        : subject_(subject), screen_(screen), start_(start) {}

    std::string Follow(int output, pid_t child)
    {
        const long long deadline = start_ + kTimeoutMilliseconds * 1'000'000LL;
        for (;;) {
            const long long now = MonotonicNanoseconds();
            if (now >= deadline) {
                ::kill(child, SIGKILL);
                throw std::runtime_error("no first paint within 60 s");
            }
            // Reading the screen can bring news into the client's queue,
            // where poll does not see it; untaken, it would stop the server
            // from reporting any more.
            while (screen_.NewsQueued()) TakeDraws();
            pollfd fds[2]{{output, POLLIN, 0}, {screen_.Descriptor(), POLLIN, 0}};
            const int wait = Warming() && Painted() ? kQuietMilliseconds : static_cast<int>((deadline - now) / 1'000'000);
            const int ready = ::poll(fds, 2, std::max(wait, 1));
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0 && Warming() && Painted()) KeepCompletePicture();
            if (fds[1].revents != 0) TakeDraws();
            if (fds[0].revents != 0 && !ReadOutput(output)) return output_;
        }
    }

    double ScreenSeconds() const { return screenSeconds_; }

private:
    bool Warming() const { return subject_.complete.pixels.empty(); }
    bool Painted() const { return output_.find("first-paint-ns ") != std::string::npos; }

    void KeepCompletePicture()
    {
        const Box drawn = screen_.Drawn();
        if (drawn.Empty()) throw std::runtime_error(subject_.name + " drew nothing on the screen");
        subject_.complete = screen_.Read(drawn);
    }

    void TakeDraws()
    {
        if (!screen_.TakeDamage() || Warming() || screenSeconds_ >= 0) return;
        const long long now = MonotonicNanoseconds();
        if (screen_.Shows(subject_.complete)) screenSeconds_ = static_cast<double>(now - start_) / 1e9;
    }

    bool ReadOutput(int fd)
    {
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) return true;
        if (n <= 0) return false;
        output_.append(buffer, static_cast<size_t>(n));
        return true;
    }

    Subject& subject_;
    ScreenWatch& screen_;
    const long long start_;
    std::string output_;
    double screenSeconds_ = -1;
};

Sample RunOnce(Subject& subject, ScreenWatch& screen, const std::string& errorLog)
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

    const bool timed = !subject.complete.pixels.empty();
    screen.Restart();
    pid_t child = 0;
    // The refusal is the runner's own while it spawns: the child takes it
    // with the runner's memory and keeps it across exec.
    if (subject.hugePagesRefused && ::prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) != 0)
        throw std::runtime_error(std::string("cannot refuse huge pages: ") + std::strerror(errno));
    const long long start = MonotonicNanoseconds();
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv, environ);
    if (subject.hugePagesRefused) ::prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + subject.executable + ": " +
                                 std::strerror(spawned));
    }
    RunWatch watch(subject, screen, start);
    std::string output;
    try {
        output = watch.Follow(pipeEnds[0], child);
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
    if (timed && watch.ScreenSeconds() < 0)
        throw std::runtime_error(subject.name + ": the screen never showed the complete window");
    return {static_cast<double>(std::stoll(paint) - start) / 1e9, watch.ScreenSeconds(), std::stod(resident)};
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

double MedianScreenSeconds(const Subject& subject)
{
    std::vector<double> values;
    for (const Sample& sample : subject.samples) values.push_back(sample.screenSeconds);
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
    std::vector<double> seconds, screen;
    for (const Sample& sample : subject.samples) {
        seconds.push_back(sample.seconds * 1e3);
        screen.push_back(sample.screenSeconds * 1e3);
    }
    std::sort(seconds.begin(), seconds.end());
    std::sort(screen.begin(), screen.end());
    std::printf("%-34s runs %zu  first paint ms: min %.1f  median %.1f  max %.1f  "
                "on screen ms: min %.1f  median %.1f  max %.1f  idle RSS %.1f MiB\n",
                subject.name.c_str(), seconds.size(), seconds.front(), Median(seconds), seconds.back(),
                screen.front(), Median(screen), screen.back(), MedianResident(subject) / (1024.0 * 1024.0));
}

std::vector<Row> TableRows(const Subject& big, const Subject& bigOnSmallPages, const Subject& small,
                           const Subject& bare, const Subject* bareText, const Subject* huge)
{
    std::vector<Row> rows{
        {"Start-up seen on the screen, fork to the whole window shown by the X server, "
         "1,000,000-address book vs 3-address book",
         Unit::Seconds,
         MedianScreenSeconds(big),
         MedianScreenSeconds(small),
         {1.2, 0}},
        {"Start-up seen on the screen, 1,000,000-address book vs the bare Qt window",
         Unit::Seconds,
         MedianScreenSeconds(big),
         MedianScreenSeconds(bare),
         {1.2, 0}},
        {"Start-up seen on the screen, 3-address book vs the bare Qt window",
         Unit::Seconds,
         MedianScreenSeconds(small),
         MedianScreenSeconds(bare),
         {}},
        {"Start-up seen on the screen, 1,000,000-address book with huge pages refused to the program "
         "(as the setting \"never\" refuses them) vs 3-address book",
         Unit::Seconds,
         MedianScreenSeconds(bigOnSmallPages),
         MedianScreenSeconds(small),
         {}},
        {"Start-up seen on the screen, 1,000,000-address book, huge pages offered vs refused",
         Unit::Seconds,
         MedianScreenSeconds(big),
         MedianScreenSeconds(bigOnSmallPages),
         {}},
        {"Start-up, exec to first complete paint, 1,000,000-address book vs 3-address book",
         Unit::Seconds,
         MedianSeconds(big),
         MedianSeconds(small),
         {1.3, 0}},
        {"Start-up, exec to first complete paint, 1,000,000-address book vs a bare Qt window "
         "showing the skin",
         Unit::Seconds,
         MedianSeconds(big),
         MedianSeconds(bare),
         {1.2, 0}},
        {"Start-up, exec to first complete paint, 3-address book vs the bare Qt window",
         Unit::Seconds,
         MedianSeconds(small),
         MedianSeconds(bare),
         {}},
        {"Resident memory at idle after the first paint, 3-address book vs the bare Qt window",
         Unit::Bytes,
         MedianResident(small),
         MedianResident(bare),
         {1.2, 0}},
        {"Resident memory at idle after the first paint, 1,000,000-address book vs the bare Qt "
         "window",
         Unit::Bytes,
         MedianResident(big),
         MedianResident(bare),
         {}},
    };
    if (bareText != nullptr) {
        rows.push_back({"Start-up, exec to first complete paint, 3-address book vs the bare Qt window "
                        "with one line of text in Tahoma",
                        Unit::Seconds,
                        MedianSeconds(small),
                        MedianSeconds(*bareText),
                        {}});
        rows.push_back({"Resident memory at idle, 3-address book vs the bare Qt window with one line "
                        "of text",
                        Unit::Bytes,
                        MedianResident(small),
                        MedianResident(*bareText),
                        {}});
    }
    if (huge != nullptr) {
        // Per million addresses, each beyond the three-address start.
        const double perMillionBig = MedianScreenSeconds(big) - MedianScreenSeconds(small);
        const double perMillionHuge = (MedianScreenSeconds(*huge) - MedianScreenSeconds(small)) / 10;
        rows.push_back({"Start-up seen on the screen, per million addresses beyond the 3-address start, "
                        "10,000,000-address book vs 1,000,000-address book",
                        Unit::Seconds,
                        perMillionHuge,
                        perMillionBig,
                        {1.2, 0}});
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
        Subject big{.name = "program, 1,000,000-address book",
                    .executable = PlaceProgram(work, "million", options.program, kMillion)};
        Subject bigOnSmallPages{.name = "program, 1,000,000, huge pages refused",
                                .executable = big.executable,
                                .hugePagesRefused = true};
        Subject small{.name = "program, 3-address book",
                      .executable = PlaceProgram(work, "three", options.program, 3)};
        Subject bare{.name = "bare Qt window with the skin", .executable = PlaceBare(work, "bare", options.bare)};
        std::vector<Subject*> subjects{&big, &bigOnSmallPages, &small, &bare};
        Subject bareText{.name = "bare Qt window, skin and text"};
        if (!options.bareText.empty()) {
            bareText.executable = PlaceBare(work, "bare-text", options.bareText);
            subjects.push_back(&bareText);
        }
        Subject huge{.name = "program, 10,000,000-address book"};
        if (options.tenMillion) {
            huge.executable = PlaceProgram(work, "ten-million", options.program, kTenMillion);
            subjects.push_back(&huge);
        }
        const std::string errorLog = work / "stderr.txt";
        ScreenWatch screen;

        // Warms the caches, and learns what each complete window looks like.
        for (Subject* subject : subjects) RunOnce(*subject, screen, errorLog);
        for (int run = 0; run < options.runs; ++run) {
            // Each round starts with the next subject, so none always goes first.
            for (size_t i = 0; i < subjects.size(); ++i) {
                Subject& subject = *subjects[(run + i) % subjects.size()];
                if (options.restSeconds > 0) ::sleep(static_cast<unsigned>(options.restSeconds));
                subject.samples.push_back(RunOnce(subject, screen, errorLog));
            }
        }
        for (Subject* subject : subjects) PrintSpread(*subject);
        PublishRows(rowsPath, TableRows(big, bigOnSmallPages, small, bare,
                                        options.bareText.empty() ? nullptr : &bareText,
                                        options.tenMillion ? &huge : nullptr));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_startup_runner: %s\n", error.what());
        return 1;
    }
    return 0;
}
