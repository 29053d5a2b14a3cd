#!/usr/bin/env python3
"""Runs a command with transparent huge pages refused to it by the kernel, as
the system setting "never" refuses them to every process:

    without_huge_pages.py COMMAND [ARGUMENTS...]

The refusal (PR_SET_THP_DISABLE) holds across exec and for the command's own
children; nothing else about the command changes.
"""
import ctypes
import os
import sys

PR_SET_THP_DISABLE = 41

libc = ctypes.CDLL(None, use_errno=True)
if libc.prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) != 0:
    sys.exit("without_huge_pages.py: prctl: " + os.strerror(ctypes.get_errno()))
os.execvp(sys.argv[1], sys.argv[1:])
