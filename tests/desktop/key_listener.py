"""Listens to every key as a screen reader does, and takes none of them.

With a client like this on the accessibility bus, Qt hands each key to the
registry and waits for its answer before delivering the key to the window.
Qt does so only while some client listens to events at all, so this one
also follows the focus, as every reader does.
Prints "listening" once the registry knows of it, then runs until killed.
With KEY_LISTENER_LOG set, writes each key it hears to that file, one line
each: the kind, the key's text, its key symbol and its key code.
"""
import os
import sys

import pyatspi


LOG = open(os.environ["KEY_LISTENER_LOG"], "a", buffering=1, encoding="utf-8") if os.environ.get("KEY_LISTENER_LOG") else None


def pass_on(event):
    if LOG:
        LOG.write(f"{event.type} text={event.event_string!r} symbol={event.id} code={event.hw_code}\n")
    return os.environ.get("KEY_LISTENER_TAKES") == "1"  # normally False: the key goes on


def ignore(_event):
    pass


def main():
    pyatspi.Registry.registerEventListener(ignore, "object:state-changed:focused")
    pyatspi.Registry.registerKeystrokeListener(
        pass_on,
        kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
        mask=pyatspi.allModifiers(),
        synchronous=True,
        preemptive=True,
    )
    print("listening", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    sys.exit(main())
