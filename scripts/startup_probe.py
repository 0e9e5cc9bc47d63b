#!/usr/bin/python3
"""Starts a program on the current X display and reports, as one line of JSON,
how long it took until its window was mapped and until it was painted, and
its peak memory.

    startup_probe.py PROGRAM [ARGUMENTS...]

Mapped: the program's top-level window (found by _NET_WM_PID) is viewable.
Painted: a pixel near its top-left corner is white, the window's colour, where
the unpainted window shows the black root behind it. Peak memory: VmHWM of
the process half a second after it painted. The program is ended afterwards.
Used by scripts/measure_startup; needs python3-xlib.
"""
import json
import os
import signal
import subprocess
import sys
import time

from Xlib import X, Xatom, display

BOUND_S = 30
POLL_S = 0.002
PROBE_POINT = (3, 3)


def window_pid(dpy, window, pid_atom):
    try:
        prop = window.get_full_property(pid_atom, Xatom.CARDINAL)
    except Exception:  # the window went away meanwhile
        return None
    return prop.value[0] if prop and len(prop.value) else None


def find_mapped_window(dpy, root, pid, pid_atom):
    """The program's viewable top-level, under the root or a WM frame."""
    for top in root.query_tree().children:
        for window in [top] + list(top.query_tree().children):
            if window_pid(dpy, window, pid_atom) == pid:
                try:
                    if window.get_attributes().map_state == X.IsViewable:
                        return window
                except Exception:
                    pass
    return None


def is_painted(window):
    try:
        image = window.get_image(PROBE_POINT[0], PROBE_POINT[1], 1, 1, X.ZPixmap, 0xFFFFFFFF)
    except Exception:
        return False
    return image.data[:3] == b"\xff\xff\xff"


def peak_memory_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return None


def end_program(program):
    """Ends a program started here: TERM, then KILL if it outlives the bound."""
    program.send_signal(signal.SIGTERM)
    try:
        program.wait(BOUND_S)
    except subprocess.TimeoutExpired:
        program.kill()


def main():
    dpy = display.Display()
    root = dpy.screen().root
    # A black root, so that an unpainted window, which shows it, is not white.
    root.change_attributes(background_pixel=dpy.screen().black_pixel)
    root.clear_area()
    dpy.sync()
    pid_atom = dpy.intern_atom("_NET_WM_PID")
    start = time.monotonic()
    program = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL)
    result = {"mapped_ms": None, "painted_ms": None, "peak_kib": None}
    try:
        window = None
        while time.monotonic() - start < BOUND_S and program.poll() is None:
            if window is None:
                window = find_mapped_window(dpy, root, program.pid, pid_atom)
                if window is not None:
                    result["mapped_ms"] = (time.monotonic() - start) * 1000
            if window is not None and is_painted(window):
                result["painted_ms"] = (time.monotonic() - start) * 1000
                break
            time.sleep(POLL_S)
        time.sleep(0.5)
        if program.poll() is None:
            result["peak_kib"] = peak_memory_kib(program.pid)
    finally:
        end_program(program)
    print(json.dumps(result))
    return 0 if result["painted_ms"] is not None else 1


if __name__ == "__main__":
    sys.exit(main())
