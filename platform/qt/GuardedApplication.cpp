#include "GuardedApplication.h"

#include "../Application.h"

#include <new>

namespace vcl::qt {

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return orderedInput_.Deliver(receiver, event, [&] { return QApplication::notify(receiver, event); });
    } catch (const Exception& error) {
        Application->ShowException(error);
    } catch (const std::bad_alloc&) {
        Application->ShowException(Exception("Out of memory"));
    }
    return true;
}

}  // namespace vcl::qt
