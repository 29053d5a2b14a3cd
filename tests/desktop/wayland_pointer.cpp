// A mouse for a wlroots compositor (sway): a virtual pointer of the
// compositor's own virtual-pointer protocol, driven by lines on standard
// input, each answered with "ok" on standard output once the compositor has
// taken it:
//
//   move X Y     the pointer to (X, Y) of the output layout
//   click X Y    there, then the left button pressed and released
//
// It stays connected until its input ends, so the pointer is a device of the
// seat for the whole test: a client started after it binds the pointer at
// once, and no click reaches a client that has not bound it yet.
//
// The layout's size is that of the one output the tests give the compositor;
// pass it as WIDTH and HEIGHT in the environment (1280 x 1024 unless given).
//
// The protocol's interfaces are written out here rather than generated from
// its XML description, which Debian ships in no package; only the requests
// used, in the protocol's order (their opcodes), are listed.
#include <wayland-client.h>

#include <linux/input-event-codes.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

// The library's message type takes these tables as non-const.
const wl_interface* kNoTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};

const wl_message kPointerRequests[] = {
    {"motion", "uff", kNoTypes},
    {"motion_absolute", "uuuuu", kNoTypes},
    {"button", "uuu", kNoTypes},
    {"axis", "uuf", kNoTypes},
    {"frame", "", kNoTypes},
};
enum PointerRequest : uint32_t { kMotion,
                                 kMotionAbsolute,
                                 kButton,
                                 kAxis,
                                 kFrame };

const wl_interface kPointerInterface = {"zwlr_virtual_pointer_v1", 1, 5, kPointerRequests, 0, nullptr};

const wl_interface* kCreateTypes[] = {&wl_seat_interface, &kPointerInterface};
const wl_message kManagerRequests[] = {{"create_virtual_pointer", "?on", kCreateTypes}};
const wl_interface kManagerInterface = {"zwlr_virtual_pointer_manager_v1", 1, 1, kManagerRequests, 0,
                                        nullptr};

struct Globals {
    wl_seat* seat = nullptr;
    wl_proxy* manager = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr)
        globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, kManagerInterface.name) == 0)
        globals->manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kManagerInterface, 1));
}

void OnGlobalRemoved(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemoved};

uint32_t NowMilliseconds()
{
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

uint32_t Extent(const char* variable, uint32_t fallback)
{
    const char* value = std::getenv(variable);
    return value ? static_cast<uint32_t>(std::strtoul(value, nullptr, 10)) : fallback;
}

class Pointer {
public:
    Pointer(wl_display* display, wl_proxy* pointer)
        : display_(display), pointer_(pointer), width_(Extent("WIDTH", 1280)), height_(Extent("HEIGHT", 1024))
    {
    }

    void MoveTo(uint32_t x, uint32_t y)
    {
        wl_proxy_marshal(pointer_, kMotionAbsolute, NowMilliseconds(), x, y, width_, height_);
        Frame();
    }

    // The press and the release in frames of their own, as a mouse sends them.
    void Click()
    {
        Button(WL_POINTER_BUTTON_STATE_PRESSED);
        Button(WL_POINTER_BUTTON_STATE_RELEASED);
    }

private:
    void Button(uint32_t state)
    {
        wl_proxy_marshal(pointer_, kButton, NowMilliseconds(), uint32_t{BTN_LEFT}, state);
        Frame();
    }

    void Frame()
    {
        wl_proxy_marshal(pointer_, kFrame);
        wl_display_roundtrip(display_);
    }

    wl_display* display_;
    wl_proxy* pointer_;
    uint32_t width_, height_;
};

}  // namespace

int main()
{
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "wayland_pointer: cannot connect to the compositor\n");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (globals.manager == nullptr) {
        std::fprintf(stderr, "wayland_pointer: the compositor offers no virtual pointer\n");
        return 1;
    }
    Pointer pointer(display, wl_proxy_marshal_constructor(globals.manager, 0, &kPointerInterface,
                                                          globals.seat, nullptr));
    wl_display_roundtrip(display);
    std::cout << "ok" << std::endl;

    std::string action;
    uint32_t x = 0, y = 0;
    while (std::cin >> action >> x >> y) {
        if (action != "move" && action != "click") {
            std::fprintf(stderr, "wayland_pointer: no action named %s\n", action.c_str());
            return 2;
        }
        pointer.MoveTo(x, y);
        if (action == "click") pointer.Click();
        if (wl_display_get_error(display) != 0) {
            std::fprintf(stderr, "wayland_pointer: the compositor refused a request\n");
            return 1;
        }
        std::cout << "ok" << std::endl;
    }
    wl_display_disconnect(display);
    return 0;
}
