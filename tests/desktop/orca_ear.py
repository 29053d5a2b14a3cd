"""Runs Orca, the screen reader, so that a test can hear it.

orca_ear.py LOG [ORCA OPTIONS...]: Orca writes its debug log to LOG, a line
at a time (Orca itself buffers it), with no voice: Orca logs every utterance
as a line "SPEECH OUTPUT: '...'" whether or not a speech server speaks it,
and without one it never waits for a sound device.
"""
import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"


def main():
    log = sys.argv[1]
    real_open = builtins.open

    def line_by_line(file, mode="r", *args, **kwargs):
        if file == log and "w" in mode:
            return real_open(file, mode, buffering=1, encoding="utf-8")
        return real_open(file, mode, *args, **kwargs)

    builtins.open = line_by_line
    sys.path.insert(0, "/usr/lib/python3/dist-packages")
    from orca import settings  # pylint: disable=import-outside-toplevel

    settings.speechServerFactory = None
    settings.speechFactoryModules = []
    sys.argv = ["orca", "--debug-file", log] + sys.argv[2:]
    runpy.run_path(ORCA, run_name="__main__")


if __name__ == "__main__":
    main()
