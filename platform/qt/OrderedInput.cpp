#include "OrderedInput.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <limits>

namespace vcl::qt {

bool IsKeyEvent(const QEvent* event)
{
    return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
}

// Pointer input, and the close request that a window manager sends when the
// user clicks the close box after typing.
bool FollowsKeys(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

OrderedInput::OrderedInput()
{
    patience_.setInterval(kAnswerBound / 10);
    connect(&patience_, &QTimer::timeout, this, [this] {
        ForgetUnansweredKeys();
        ReleaseWhatMayGo();
    });
}

bool OrderedInput::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (IsKeyEvent(event)) keysUnderWay_.erase(event);
    return false;
}

bool OrderedInput::FocusMayMove() const
{
    if (!waiting_.empty()) return true;
    return std::any_of(heldKeys_.begin(), heldKeys_.end(),
                       [](const HeldKey& key) { return key.key == Qt::Key_Tab || key.key == Qt::Key_Backtab; });
}

// Only input straight from the display server waits; anything a program
// sends itself is delivered as sent.
bool OrderedInput::MustWait(QObject* receiver, const QEvent* event) const
{
    if (!event->spontaneous() || !receiver->isWindowType()) return false;
    return !heldKeys_.empty() || !waiting_.empty();
}

void OrderedInput::Wait(QObject* receiver, const QEvent* event)
{
    waiting_.push_back({static_cast<QWindow*>(receiver), std::unique_ptr<QEvent>(event->clone()), keysHeld_});
    ReleaseWhatMayGo();
}

void OrderedInput::KeySentOff(QObject* /*receiver*/, const QEvent* event)
{
    const auto* key = static_cast<const QKeyEvent*>(event);
    heldKeys_.push_back({++keysHeld_, key->type(), key->key(), key->nativeScanCode(), {}});
    heldKeys_.back().since.start();
    patience_.start();
}

// The registry answers in the order it was asked; keys before the one that
// came back and still held were taken by the reader.
void OrderedInput::KeyCameBack(const QEvent* event)
{
    const auto* key = static_cast<const QKeyEvent*>(event);
    for (auto held = heldKeys_.begin(); held != heldKeys_.end(); ++held) {
        if (held->type == key->type() && held->key == key->key() && held->scanCode == key->nativeScanCode()) {
            heldKeys_.erase(heldKeys_.begin(), held + 1);
            break;
        }
    }
    ReleaseWhatMayGo();
}

void OrderedInput::ForgetUnansweredKeys()
{
    while (!heldKeys_.empty() && heldKeys_.front().since.hasExpired(kAnswerBound)) heldKeys_.pop_front();
}

std::uint64_t OrderedInput::OldestHeldKey() const
{
    return heldKeys_.empty() ? std::numeric_limits<std::uint64_t>::max() : heldKeys_.front().order;
}

// Delivered at once, in the order it came: posted, it could land behind a
// key that the registry hands back in the same turn of the event loop. Each
// leaves the queue before its delivery, so that a dialog it opens gets its
// own input: new input then joins the queue and this runs again inside.
void OrderedInput::ReleaseWhatMayGo()
{
    while (!waiting_.empty() && waiting_.front().afterKey < OldestHeldKey()) {
        WaitingPointer next = std::move(waiting_.front());
        waiting_.pop_front();
        if (!next.window.isNull()) QCoreApplication::sendEvent(next.window, next.event.get());
    }
    if (heldKeys_.empty() && waiting_.empty()) patience_.stop();
}

}  // namespace vcl::qt
