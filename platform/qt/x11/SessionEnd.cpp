/*
 * Moves the end of the session out of the signal handler and into the event loop: the handler puts
 * one byte into a pipe, the socket notifier wakes on it, and SignalArrived empties the pipe and
 * calls onEnd_. The session manager's commit request calls onEnd_ directly. The pipe belongs to
 * the process, so a later object reuses it.
 */
#include "SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace vcl::qt {

namespace {

int signalPipe[2] = {-1, -1};

void OnSignal(int signalNumber)
{
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    const ssize_t ignored = ::write(signalPipe[1], &byte, 1);
    (void)ignored;  // a full pipe already holds a pending end
}

void InstallHandler(int signalNumber)
{
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signalNumber, &action, nullptr);
}

}  // namespace

SessionEnd::SessionEnd(std::function<void()> onEnd) : onEnd_(std::move(onEnd))
{
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::SignalArrived);
    for (int signalNumber : {SIGTERM, SIGHUP, SIGINT}) InstallHandler(signalNumber);

    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { onEnd_(); });
}

SessionEnd::~SessionEnd()
{
    for (int signalNumber : {SIGTERM, SIGHUP, SIGINT}) ::signal(signalNumber, SIG_DFL);
}

void SessionEnd::SignalArrived()
{
    // Signals that came in before the loop woke are drained together and give one call; the
    // non-blocking read fails on the empty pipe, which ends the loop.
    unsigned char bytes[16];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    onEnd_();
}

}  // namespace vcl::qt
