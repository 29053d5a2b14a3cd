#pragma once
// The Qt application object. It is the last of the three places where an
// error is caught: no error ever crosses the Qt event loop.
#include <QApplication>

namespace vcl::qt {

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace vcl::qt
