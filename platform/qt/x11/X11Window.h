#pragma once
// What the layer tells an X window manager about its windows beyond what Qt
// writes. Each step does nothing when the program does not run on X11 or the
// window has no native window yet.
#include <QObject>
#include <QString>

class QWindow;

namespace vcl::qt {

// A dialog frame: the window may be moved and closed, nothing else; it has a
// border, a title bar and a window menu. Qt always offers resizing.
void WriteDialogFrameHints(QWindow& window);

// Whether the window manager holds the window maximised (in either
// direction: Qt reports one alone as the normal state) or fullscreen.
bool IsMaximisedOrFullscreen(QWindow& window);

// Asks the window manager to take the window out of every maximised and
// fullscreen state; it then gives the window back the place and size it
// had. False where the program does not run on X11.
bool AskForTheNormalState(QWindow& window);

// Keeps the X names of every window of the program true to its titles: Qt
// shows the application's name for an empty window title and the executable's
// name for an empty window class.
class WindowNaming : public QObject {
public:
    // The application title: the window class, and what an empty one means.
    void SetApplicationTitle(const QString& title) { applicationTitle_ = title; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WriteNames(QWindow& window) const;

    QString applicationTitle_;
};

}  // namespace vcl::qt
