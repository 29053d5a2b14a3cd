"""A keyboard for mutter without a screen: a remote-desktop session of
mutter's own, over the session bus, driven by lines on standard input, each
answered with "ok" on standard output once mutter has taken it:

    KEYSYM      one X keysym in hex (ff0d is Return), pressed and released

The session lives as long as this process: mutter ends a session whose
client leaves the bus. A client binds the keyboard when it appears, and
mutter makes the session's keyboard only at its first key, so a Shift is
pressed and released at once: the keyboard is there before the program
starts.
"""
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

BUS_NAME = "org.gnome.Mutter.RemoteDesktop"
SHIFT_L = 0xFFE1


def call(bus, path, interface, method, arguments=None):
    return bus.call_sync(BUS_NAME, path, interface, method, arguments, None,
                         Gio.DBusCallFlags.NONE, 10000, None)


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    (session,) = call(bus, "/org/gnome/Mutter/RemoteDesktop", BUS_NAME, "CreateSession").unpack()
    session_interface = BUS_NAME + ".Session"
    call(bus, session, session_interface, "Start")

    def key(keysym):
        for pressed in (True, False):
            call(bus, session, session_interface, "NotifyKeyboardKeysym",
                 GLib.Variant("(ub)", (keysym, pressed)))

    key(SHIFT_L)
    print("ok", flush=True)
    for line in sys.stdin:
        key(int(line.strip(), 16))
        print("ok", flush=True)
    call(bus, session, session_interface, "Stop")


if __name__ == "__main__":
    main()
