#include "FirstPaintProbe.h"

#include "tests/support/ProcessMemory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace quenlark::bench {

namespace {

// How long the program is left alone after its first paint before its
// resident set is read.
constexpr int kIdleMilliseconds = 400;

long long MonotonicNanoseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Qt paints a window's widgets into its backing store in one pass, inside
// the handling of one event (the expose of the native window, or an update
// request), and flushes the store to the window at the end of that pass. So
// the paint is complete once the event during which the window's first
// paint event arrived has been handled. The filter sees every event of the
// application; those two kinds it hands to the window itself, so that it can
// look at what happened once the handling has returned.
class Probe : public QObject {
public:
    explicit Probe(QWidget& window) : window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (reported_) return false;
        if (event->type() == QEvent::Paint && watched == &window_) {
            painted_ = true;
            // A paint outside the events handled below: report as soon as
            // the loop is back, when the pass has ended.
            if (!handling_)
                QTimer::singleShot(0, this, [this] { Report("a later turn of the loop"); });
            return false;
        }
        if (handling_ || !CanBringThePaint(watched, event->type())) return false;

        handling_ = true;
        watched->event(event);
        handling_ = false;
        if (painted_)
            Report(event->type() == QEvent::Expose ? "the window's expose" : "an update request");
        return true;  // handled here: Qt must not deliver it a second time
    }

private:
    bool CanBringThePaint(QObject* watched, QEvent::Type type) const
    {
        if (watched == window_.windowHandle())
            return type == QEvent::Expose || type == QEvent::UpdateRequest;
        return watched == &window_ && type == QEvent::UpdateRequest;
    }

    void Report(const char* during)
    {
        if (reported_) return;
        reported_ = true;
        // Wait until the X server has taken the flushed picture.
        QGuiApplication::sync();
        std::printf("first-paint-ns %lld\n", MonotonicNanoseconds());
        std::fflush(stdout);
        if (std::getenv("QUENLARK_PROBE_VERBOSE"))
            std::fprintf(stderr, "first paint during %s\n", during);
        Shoot("first-paint.png");
        QTimer::singleShot(kIdleMilliseconds, [this] {
            std::printf("idle-rss-bytes %zu\n", testing::ResidentBytes());
            std::fflush(stdout);
            Shoot("idle.png");
            // Straight out: the measurement is over, and the program's own
            // close (which saves the address book) is not part of it.
            ::_exit(0);
        });
    }

    // For checking the probe itself: with QUENLARK_PROBE_SHOTS=FOLDER, what the X
    // server shows at the first paint and again at idle; the two should match.
    void Shoot(const char* name) const
    {
        const char* folder = std::getenv("QUENLARK_PROBE_SHOTS");
        if (folder == nullptr) return;
        QGuiApplication::primaryScreen()->grabWindow(window_.winId()).save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
    }

    QWidget& window_;
    bool painted_ = false;
    bool handling_ = false;
    bool reported_ = false;
};

}  // namespace

void ReportFirstPaintThenExit(QWidget& window)
{
    QCoreApplication::instance()->installEventFilter(new Probe(window));
}

}  // namespace quenlark::bench
