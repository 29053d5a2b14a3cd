#pragma once
// The Qt application object. It is the last of the three places where an
// error is caught: no error ever crosses the Qt event loop. Every event
// passes it first, so it also keeps input in the order the display server
// sent it.
#include "OrderedInput.h"
#include "PasswordKeys.h"

#include <QApplication>

namespace vcl::qt {

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool deliver(QObject* receiver, QEvent* event);

    OrderedInput orderedInput_;
    PasswordKeys passwordKeys_;
};

}  // namespace vcl::qt
