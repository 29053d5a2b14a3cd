#pragma once
// Turns the end of the session into one call on the UI thread: SIGTERM,
// SIGHUP and SIGINT through a self-pipe, and the X session manager's request
// to commit data. SIGINT is Ctrl+C in the terminal the program was started
// from: the user ends it on purpose, so it keeps its data as at a log-off.
#include <QObject>

#include <functional>

class QSocketNotifier;

namespace vcl::qt {

class SessionEnd : public QObject {
    Q_OBJECT
public:
    explicit SessionEnd(std::function<void()> onEnd);
    ~SessionEnd() override;

private:
    void SignalArrived();

    std::function<void()> onEnd_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vcl::qt
