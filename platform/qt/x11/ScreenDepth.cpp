#include "ScreenDepth.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vcl::qt {

namespace {

constexpr int kLeastDepth = 15;

// Whether Qt will draw through X: the platform it is told to use, or X by
// default on this system.
bool DrawsOnX()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0') return std::strncmp(platform, "xcb", 3) == 0;
    const char* session = std::getenv("XDG_SESSION_TYPE");
    return !(session != nullptr && std::strcmp(session, "wayland") == 0 && std::getenv("WAYLAND_DISPLAY"));
}

// The depth of the X display's default screen, or 0 when it cannot be reached.
int DefaultScreenDepth()
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    int depth = 0;
    if (xcb_connection_has_error(connection) == 0) {
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && screen.rem > 0; ++i) xcb_screen_next(&screen);
        if (screen.rem > 0) depth = screen.data->root_depth;
    }
    xcb_disconnect(connection);
    return depth;
}

}  // namespace

void RequireAColourScreen()
{
    if (!DrawsOnX()) return;
    const int depth = DefaultScreenDepth();
    if (depth == 0 || depth >= kLeastDepth) return;
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "The X screen of display %s has %d-bit colour; the window needs %d-bit colour or more.\n",
                 display ? display : "", depth, kLeastDepth);
    std::fflush(stderr);
    // Nothing runs yet that writes anything (the book is only being read).
    std::_Exit(1);
}

}  // namespace vcl::qt
