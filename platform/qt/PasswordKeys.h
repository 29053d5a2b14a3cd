#pragma once
// Keeps the keys typed into a password field from leaving the program.
//
// With a screen reader attached, Qt hands every key to the accessibility
// registry, with its character, its key symbol and its key code, before the
// window gets it; any client of the registry can read them. A key bound for
// a password field goes there as a stand-in, one asterisk with no key code,
// and the field gets the real key when the stand-in comes back (or at once,
// when nothing took it on that detour). While a Tab or a click waits to be
// delivered the focus may yet move into a password field, so every typed key
// is sent as a stand-in then.
//
// The reader's own commands must still reach it as they are: keypad keys
// (Orca's review and click keys) and keys typed while a key that types
// nothing is held (Insert or Caps Lock, the reader's modifier) never go as
// stand-ins.
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QObject>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace vcl::qt {

class PasswordKeys : public QObject {
public:
    // Whether `event`, on its way to `receiver`, must travel as a stand-in.
    // Sees every event first.
    bool MustStandIn(const QObject* receiver, const QEvent* event, bool focusMayMove);

    // The stand-in for `key`, which keeps the real key until the stand-in
    // reaches the window; deliver the stand-in in its place.
    std::unique_ptr<QKeyEvent> StandIn(QObject* window, const QKeyEvent& key);

protected:
    // At the window, after every application-wide filter: the real key
    // goes on in the stand-in's place.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Kept {
        std::uint16_t tag;
        std::unique_ptr<QKeyEvent> key;
        QElapsedTimer since;
    };
    std::unique_ptr<QKeyEvent> TakeKept(const QKeyEvent& standIn);
    void ForgetOldKeys();

    void NoteHeldKeys(const QKeyEvent& key);

    std::deque<Kept> kept_;
    std::vector<quint32> heldSilentKeys_;  // scan codes of keys down that type nothing
    std::vector<quint32> standInPresses_;  // scan codes of keys down that went as stand-ins
    std::uint16_t lastTag_ = 1;
};

}  // namespace vcl::qt
