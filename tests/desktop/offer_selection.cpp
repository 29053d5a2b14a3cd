// offer_selection SELECTION < BYTES: owns the X selection SELECTION
// (CLIPBOARD or PRIMARY) and offers the bytes read from standard input,
// exactly as they are (line breaks and zero bytes included), as UTF8_STRING,
// the way a text editor offers its copied text. Prints "ready" once it owns
// the selection; ends when another client takes the selection over or when
// it is killed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

namespace {

// Answers one request: the list of targets, or the text as UTF-8.
void Answer(Display* display, const XSelectionRequestEvent& request, const std::string& bytes)
{
    const Atom targets = XInternAtom(display, "TARGETS", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    // Clients from before the convention name no property: use the target.
    const Atom property = request.property != None ? request.property : request.target;
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    reply.property = property;
    if (request.target == targets) {
        const Atom offered[] = {targets, utf8};
        XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered), 2);
    } else if (request.target == utf8) {
        XChangeProperty(display, request.requestor, property, utf8, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    } else {
        reply.property = None;
    }
    XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    XFlush(display);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: offer_selection CLIPBOARD|PRIMARY < bytes\n");
        return 2;
    }
    const std::string bytes((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "offer_selection: cannot open the display\n");
        return 1;
    }
    const Atom selection = XInternAtom(display, argv[1], False);
    const Window owner = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, selection, owner, CurrentTime);
    if (XGetSelectionOwner(display, selection) != owner) {
        std::fprintf(stderr, "offer_selection: cannot own %s\n", argv[1]);
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionRequest) Answer(display, event.xselectionrequest, bytes);
        if (event.type == SelectionClear) break;
    }
    XCloseDisplay(display);
    return 0;
}
