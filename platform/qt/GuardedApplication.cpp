#include "GuardedApplication.h"

#include "../Application.h"

#include <new>

namespace vcl::qt {

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        if (passwordKeys_.MustStandIn(receiver, event, orderedInput_.FocusMayMove())) {
            const auto standIn = passwordKeys_.StandIn(receiver, *static_cast<QKeyEvent*>(event));
            const bool result = deliver(receiver, standIn.get());
            event->setAccepted(standIn->isAccepted());
            return result;
        }
        return deliver(receiver, event);
    } catch (const Exception& error) {
        Application->ShowException(error);
    } catch (const std::bad_alloc&) {
        Application->ShowException(Exception("Out of memory"));
    }
    return true;
}

bool GuardedApplication::deliver(QObject* receiver, QEvent* event)
{
    return orderedInput_.Deliver(receiver, event, [&] { return QApplication::notify(receiver, event); });
}

}  // namespace vcl::qt
