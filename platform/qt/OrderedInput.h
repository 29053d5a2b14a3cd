#pragma once
// Keeps pointer input behind the keys that came before it.
//
// With a screen reader attached, Qt first hands every key from the display
// server to the accessibility registry, so that the reader may take it, and
// delivers it to the window only when the answer comes back. Clicks take no
// such detour: a click on Add could overtake the last letters typed into the
// e-mail field and store a short or stale address. Here a click, move or
// wheel turn that arrives while keys before it are on that detour waits, and
// is delivered right after the last of them, in the order the server sent
// them. The window manager's close request waits the same way. A key the
// reader takes never comes back; after kAnswerBound the wait
// stops counting it.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_set>

namespace vcl::qt {

class OrderedInput : public QObject {
public:
    // Longer than the registry's own answer timeout (100 ms), after which Qt
    // delivers every key it still holds.
    static constexpr int kAnswerBound = 500;  // milliseconds

    OrderedInput();

    // Delivers `event` to `receiver` through `deliverNow` (the application's
    // own delivery) or holds it back; returns what delivery returned.
    template <typename Delivery>
    bool Deliver(QObject* receiver, QEvent* event, Delivery deliverNow);

    // A Tab still on the detour, or a click waiting behind keys, may move
    // the focus before the next key is delivered.
    bool FocusMayMove() const;

protected:
    // Watches each window that receives keys: a key that passed every
    // application-wide filter reaches it here.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct HeldKey {
        std::uint64_t order;
        int type;
        int key;
        quint32 scanCode;
        QElapsedTimer since;
    };
    struct WaitingPointer {
        QPointer<QWindow> window;
        std::unique_ptr<QEvent> event;
        std::uint64_t afterKey;  // the last held key that came before it
    };

    bool MustWait(QObject* receiver, const QEvent* event) const;
    void Wait(QObject* receiver, const QEvent* event);
    void KeySentOff(QObject* receiver, const QEvent* event);
    void KeyCameBack(const QEvent* event);
    void ForgetUnansweredKeys();
    void ReleaseWhatMayGo();
    std::uint64_t OldestHeldKey() const;

    std::deque<HeldKey> heldKeys_;
    std::deque<WaitingPointer> waiting_;
    std::uint64_t keysHeld_ = 0;
    // Keys being delivered now (nested when a key opens a dialog); the
    // watch on the window strikes out each that reaches it.
    std::unordered_set<const QEvent*> keysUnderWay_;
    QTimer patience_;
};

bool IsKeyEvent(const QEvent* event);
bool FollowsKeys(const QEvent* event);

template <typename Delivery>
bool OrderedInput::Deliver(QObject* receiver, QEvent* event, Delivery deliverNow)
{
    if (FollowsKeys(event)) {
        if (!MustWait(receiver, event)) return deliverNow();
        Wait(receiver, event);
        return true;
    }
    if (!IsKeyEvent(event) || !receiver->isWindowType()) return deliverNow();
    if (!event->spontaneous()) {
        // Back from the registry: what waited behind it goes right after it.
        const bool result = deliverNow();
        KeyCameBack(event);
        return result;
    }
    receiver->installEventFilter(this);
    keysUnderWay_.insert(event);
    const bool result = deliverNow();
    // Still under way: an application-wide filter (the registry's) took it.
    if (keysUnderWay_.erase(event) != 0) KeySentOff(receiver, event);
    return result;
}

}  // namespace vcl::qt
