// request_state WINDOW STATE...: asks the window manager to add the states
// (FULLSCREEN, MAXIMIZED_VERT, MAXIMIZED_HORZ: the _NET_WM_STATE_ names
// without their prefix) to a top-level window, as a pager or the window
// manager's own window menu asks it: a _NET_WM_STATE client message to the
// root window.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: request_state WINDOW STATE [STATE]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "request_state: cannot open the display\n");
        return 1;
    }
    constexpr long kAdd = 1, kFromAPager = 2;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::strtoul(argv[1], nullptr, 0);
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = kAdd;
    for (int i = 2; i < argc; ++i) {
        const std::string name = std::string("_NET_WM_STATE_") + argv[i];
        event.xclient.data.l[i - 1] = static_cast<long>(XInternAtom(display, name.c_str(), False));
    }
    event.xclient.data.l[3] = kFromAPager;
    const Status sent = XSendEvent(display, DefaultRootWindow(display), False,
                                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return sent != 0 ? 0 : 1;
}
