/*
 * Speaks to the X server over Qt's own xcb connection: it writes frame hints and window names as
 * properties, reads the window state back, and asks the window manager for state changes by client
 * message. The functions that write finish with a flush, because xcb holds requests in a buffer
 * until then. Atom ids are kept in one map for the whole run, so a name looked up again costs no
 * round trip.
 */
#include "X11Window.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace vcl::qt {

namespace {

xcb_connection_t* X11Connection()
{
    // There is no native interface before the application object exists or on a platform other
    // than X11. The connection stays Qt's and must not be closed here.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Atoms live as long as the X server; each is asked for once.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    static std::map<std::string, xcb_atom_t> known;
    const auto found = known.find(name);
    if (found != known.end()) return found->second;
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::char_traits<char>::length(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    // A failed request is not stored, so the next call for the same name asks the server again.
    if (!reply) return XCB_ATOM_NONE;
    known.emplace(name, reply->atom);
    return reply->atom;
}

// The native window of a window that already has one, else 0.
xcb_window_t NativeWindowOf(const QWindow& window)
{
    // The handle is tested first because winId() would otherwise create the native window as a
    // side effect.
    return window.handle() ? static_cast<xcb_window_t>(window.winId()) : 0;
}

void ReplaceProperty(xcb_connection_t* connection, xcb_window_t window, const char* property,
                     xcb_atom_t type, uint8_t format, uint32_t length, const void* data)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Atom(connection, property),
                        type, format, length, data);
}

// The Motif window manager hints, as every X window manager reads them.
struct MotifHints {
    // Says which of the following fields count; a field without its bit here is ignored, whatever
    // it holds.
    uint32_t flags;
    uint32_t functions;
    uint32_t decorations;
    int32_t inputMode;
    uint32_t status;
};
constexpr uint32_t kHintsFunctions = 1u << 0, kHintsDecorations = 1u << 1;
constexpr uint32_t kFunctionMove = 1u << 2, kFunctionClose = 1u << 5;
constexpr uint32_t kDecorBorder = 1u << 1, kDecorTitle = 1u << 3, kDecorMenu = 1u << 4;

// The instance part of a window's WM_CLASS, as Qt wrote it.
QByteArray InstanceName(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply) return {};
    // WM_CLASS holds two strings, each ended by a NUL: from "app\0App\0" the cut at the first NUL
    // gives "app". The bytes are copied, so they outlive the reply.
    const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
    return value.left(value.indexOf('\0'));
}

}  // namespace

void WriteDialogFrameHints(QWindow& window)
{
    xcb_connection_t* connection = X11Connection();
    const xcb_window_t native = NativeWindowOf(window);
    if (connection == nullptr || native == 0) return;
    // In numbers: flags 3, functions 4 + 32 = 36, decorations 2 + 8 + 16 = 26. Resizing,
    // minimising and maximising are refused by leaving their bits out. Input mode and status stay
    // 0, as their flags are not set.
    const MotifHints hints{kHintsFunctions | kHintsDecorations, kFunctionMove | kFunctionClose,
                           kDecorBorder | kDecorTitle | kDecorMenu, 0, 0};
    const xcb_atom_t type = Atom(connection, "_MOTIF_WM_HINTS");
    // The length counts 32-bit items, not bytes: five fields make 20 bytes. A field added to
    // MotifHints would have to change this number too.
    ReplaceProperty(connection, native, "_MOTIF_WM_HINTS", type, 32, 5, &hints);
    xcb_flush(connection);
}

bool IsMaximisedOrFullscreen(QWindow& window)
{
    xcb_connection_t* connection = X11Connection();
    const xcb_window_t native = NativeWindowOf(window);
    if (connection == nullptr || native == 0) return false;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, native, Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // A window without the property answers with format 0, which means no state is set. The check
    // also keeps data of another width from being read as atoms.
    if (!reply || reply->format != 32) return false;
    const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length comes in bytes and an atom takes four, so 8 bytes are two states.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        for (const char* refused : {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ",
                                    "_NET_WM_STATE_FULLSCREEN"}) {
            if (states[i] == Atom(connection, refused)) return true;
        }
    }
    return false;
}

bool AskForTheNormalState(QWindow& window)
{
    xcb_connection_t* connection = X11Connection();
    const xcb_window_t native = NativeWindowOf(window);
    if (connection == nullptr || native == 0) return false;
    constexpr uint32_t kRemove = 0, kFromTheApplication = 1;
    // One message can name two states, so both maximised directions go together and fullscreen
    // takes a second message.
    const char* pairs[][2] = {{"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"},
                              {"_NET_WM_STATE_FULLSCREEN", nullptr}};
    // The root window of the window's own screen.
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, native), nullptr), &std::free);
    // Without the geometry reply the root window is unknown and there is nowhere to send the
    // request.
    if (!geometry) return false;
    for (const auto& pair : pairs) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = native;
        message.type = Atom(connection, "_NET_WM_STATE");
        message.data.data32[0] = kRemove;
        message.data.data32[1] = Atom(connection, pair[0]);
        message.data.data32[2] = pair[1] ? Atom(connection, pair[1]) : xcb_atom_t{XCB_ATOM_NONE};
        message.data.data32[3] = kFromTheApplication;
        // The window manager listens on the root window for these event masks. The state property
        // of a mapped window is the manager's to change, so the program sends a request instead of
        // writing the property.
        xcb_send_event(connection, 0, geometry->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    }
    xcb_flush(connection);
    // True means that the requests were sent; the window manager acts on them later, or may
    // decline, so the state can still be the old one on return.
    return true;
}

bool WindowNaming::eventFilter(QObject* watched, QEvent* event)
{
    // A window is shown before it is mapped, so the window manager takes it
    // on with these names; Qt writes the title again whenever it changes.
    const QEvent::Type type = event->type();
    // The filter can be handed objects that are not widgets; the isWidgetType test is what makes
    // the cast below valid.
    if ((type == QEvent::Show || type == QEvent::WindowTitleChange) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // Child widgets get Show events too, but the names belong to top-level windows.
        if (widget->isWindow() && widget->windowHandle()) WriteNames(*widget->windowHandle());
    }
    // The event is only watched, so it goes on to its receiver.
    return false;
}

void WindowNaming::WriteNames(QWindow& window) const
{
    xcb_connection_t* connection = X11Connection();
    const xcb_window_t native = NativeWindowOf(window);
    if (connection == nullptr || native == 0) return;
    // Qt writes the application's name where the title is empty.
    if (window.title().isEmpty())
        ReplaceProperty(connection, native, "_NET_WM_NAME", Atom(connection, "UTF8_STRING"), 8, 0, "");
    // Qt writes the executable's name where the application's name is empty.
    if (applicationTitle_.isEmpty()) {
        const QByteArray instance = InstanceName(connection, native);
        // Keeps the instance and empties the class: "app\0App\0" becomes "app\0\0", five bytes
        // with both NULs counted. Running this again reads back "app" and writes the same value,
        // so repeated events do no harm.
        const QByteArray value = instance + '\0' + '\0';
        ReplaceProperty(connection, native, "WM_CLASS", XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(value.size()), value.constData());
    }
    xcb_flush(connection);
}

}  // namespace vcl::qt
