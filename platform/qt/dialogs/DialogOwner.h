#pragma once
// Which window the layer's dialogs belong to, and what keeps them above it
// where the window system leaves that to the program.
class QObject;
class QWidget;

namespace vcl::qt {

// Makes a dialog created without a parent widget (no window was active) a
// transient child of the program's main window, so that the window system
// keeps it above that window: on Wayland a window is active only while the
// compositor says so, and a dialog that belongs to no window is just another
// top-level window there. Call before the dialog is shown. Does nothing on
// other platforms.
void BelongToMainWindow(QWidget& dialog);

// On Wayland, where a program cannot raise a window, shows the modal dialog
// anew whenever a window it blocks becomes active: a compositor that raises
// the clicked window over its dialog (sway does) then maps the dialog again,
// on top and with the focus, as a window manager on X11 keeps it. Does
// nothing on other platforms. The returned object lives as long as `owner`.
QObject* KeepModalDialogsOnTop(QObject& owner);

}  // namespace vcl::qt
