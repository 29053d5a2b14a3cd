#pragma once
// Stands in for the accessibility registry's detour: takes every key that
// comes from the display server and hands a copy back after `delay`
// milliseconds, or keeps it, as a reader keeps its own commands. It notes
// what each key told it, as any client of the registry could read it.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

#include <string>
#include <vector>

namespace quenlark::testing {

class KeyDetour : public QObject {
public:
    KeyDetour(int delay, int keptKey = 0) : delay_(delay), keptKey_(keptKey) { qApp->installEventFilter(this); }
    ~KeyDetour() override { qApp->removeEventFilter(this); }

    // Each key's text, key symbol and key code, as "text/symbol/code".
    std::vector<std::string> heard;

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (!event->spontaneous() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        auto* copy = static_cast<QKeyEvent*>(event->clone());
        heard.push_back(copy->text().toStdString() + "/" + std::to_string(copy->nativeVirtualKey()) + "/" +
                        std::to_string(copy->nativeScanCode()));
        if (copy->key() == keptKey_) {
            delete copy;
            return true;
        }
        QTimer::singleShot(delay_, target, [target, copy] { QCoreApplication::postEvent(target, copy); });
        return true;
    }

private:
    int delay_;
    int keptKey_;
};

}  // namespace quenlark::testing
