#include "PasswordKeys.h"

#include <QApplication>
#include <QLineEdit>

namespace vcl::qt {

namespace {

// X's key symbol for the asterisk.
constexpr quint32 kAsteriskSymbol = 0x2a;
// The registry answers within 100 ms; a key the reader kept never comes back.
constexpr int kKeptFor = 5000;  // milliseconds

bool IsKey(const QEvent* event)
{
    return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
}

bool InPasswordField()
{
    const auto* edit = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
    return edit != nullptr && edit->echoMode() != QLineEdit::Normal;
}

// A key event whose every field but its type can be set: the stand-in.
class StandInKey : public QKeyEvent {
public:
    StandInKey(const QKeyEvent& real, std::uint16_t tag) : QKeyEvent(real)  // spontaneous, as the real key
    {
        m_text = QStringLiteral("*");
        m_key = Qt::Key_Asterisk;
        m_modState = Qt::NoModifier;
        m_scanCode = 0;
        m_virtualKey = kAsteriskSymbol;
        m_nativeModifiers = 0;
        m_count = tag;  // copied along the detour, read by no one
    }
};

bool IsStandIn(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Asterisk && key.nativeScanCode() == 0 && key.count() > 1;
}

}  // namespace

bool PasswordKeys::MustStandIn(const QObject* receiver, const QEvent* event, bool focusMayMove)
{
    if (event->type() == QEvent::WindowDeactivate) {  // the releases go to another window
        heldSilentKeys_.clear();
        standInPresses_.clear();
    }
    if (!IsKey(event) || !event->spontaneous() || !receiver->isWindowType()) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    NoteHeldKeys(*key);
    // A key's release goes as its press went, wherever the focus is now.
    if (key->type() == QEvent::KeyRelease && std::erase(standInPresses_, key->nativeScanCode()) != 0) return true;
    if (key->text().isEmpty() || !key->text().front().isPrint()) return false;
    // A command key types nothing into a field.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if ((key->modifiers() & Qt::KeypadModifier) || !heldSilentKeys_.empty()) return false;
    if (!focusMayMove && !InPasswordField()) return false;
    if (key->type() == QEvent::KeyPress) standInPresses_.push_back(key->nativeScanCode());
    return true;
}

// Shift and the third-level shift type capitals and other letters; any
// other key that types nothing, held, makes the next keys a chord.
void PasswordKeys::NoteHeldKeys(const QKeyEvent& key)
{
    if (!key.text().isEmpty() || key.key() == Qt::Key_Shift || key.key() == Qt::Key_AltGr ||
        key.key() == Qt::Key_Mode_switch)
        return;
    std::erase(heldSilentKeys_, key.nativeScanCode());
    if (key.type() == QEvent::KeyPress) heldSilentKeys_.push_back(key.nativeScanCode());
}

std::unique_ptr<QKeyEvent> PasswordKeys::StandIn(QObject* window, const QKeyEvent& key)
{
    ForgetOldKeys();
    lastTag_ = lastTag_ >= 0x7fff ? 2 : lastTag_ + 1;
    // The real key is delivered as a copy that Qt treats as its own, like
    // every key that comes back from the registry.
    kept_.push_back({lastTag_,
                     std::make_unique<QKeyEvent>(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                                                 key.nativeVirtualKey(), key.nativeModifiers(), key.text(),
                                                 key.isAutoRepeat(), 1),
                     {}});
    kept_.back().since.start();
    window->installEventFilter(this);
    return std::make_unique<StandInKey>(key, lastTag_);
}

bool PasswordKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsKey(event) || !IsStandIn(*static_cast<QKeyEvent*>(event))) return false;
    const std::unique_ptr<QKeyEvent> real = TakeKept(*static_cast<QKeyEvent*>(event));
    if (!real) return false;
    // Past the application's filters (the registry's among them), straight
    // to the window, which hands it to the focused field.
    watched->event(real.get());
    return true;
}

std::unique_ptr<QKeyEvent> PasswordKeys::TakeKept(const QKeyEvent& standIn)
{
    for (auto kept = kept_.begin(); kept != kept_.end(); ++kept) {
        if (kept->tag != standIn.count() || kept->key->type() != standIn.type()) continue;
        std::unique_ptr<QKeyEvent> real = std::move(kept->key);
        kept_.erase(kept);
        return real;
    }
    return nullptr;
}

void PasswordKeys::ForgetOldKeys()
{
    while (!kept_.empty() && kept_.front().since.hasExpired(kKeptFor)) kept_.pop_front();
}

}  // namespace vcl::qt
