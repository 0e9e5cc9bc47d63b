#!/usr/bin/python3
"""Starts a program on the current X display with the idle marker preloaded
(bench/idle_wait_marker.cpp) and reports, as one line of JSON, when its window
was first painted, when its main thread fell idle, and any paint that came
after the first idle point that followed the first paint.

    idle_probe.py MARKER WATCH_S PROGRAM [ARGUMENTS...]

PROGRAM may be valgrind running the program: the marker then dumps
callgrind's count at each idle point, one part per point, in order.

Paints are the X DAMAGE events of the program's top-level windows (those
that carry its _NET_WM_PID; each top-level is watched from its creation, so
that no paint comes before the watch), in CLOCK_MONOTONIC time as they reach
this probe. Run it with no window manager, whose frames would hide the
program's windows from the root. Idle points are the times at which the main thread began a wait that
passed the idle time (300 ms) with nothing to do. The idle point after the
first paint is the first whose wait had not yet passed the idle time when the
paint was seen: a wait that had passed it before, the program must have left
to paint, so it began before the paint. The count stops there ("cut", the
number of the idle point, from 1). The probe watches WATCH_S seconds more
after the cut and after each later paint or idle point; paints after the
cut's idle time are reported as late ("late_paints_ms"), so that a window
that paints again once it seemed done is never cut short unsaid. Times are in
milliseconds from the start. Used by scripts/count_startup_instructions;
needs python3-xlib.
"""
import json
import os
import select
import subprocess
import sys
import tempfile
import time

from Xlib import X, display
from Xlib.ext import damage

from startup_probe import end_program, window_pid

BOUND_S = 300
IDLE_MS = 300


def read_idle_points(path):
    with open(path) as log:
        return [int(line) / 1e6 for line in log if line.strip()]


def main():
    marker, watch_s, command = sys.argv[1], float(sys.argv[2]), sys.argv[3:]
    dpy = display.Display()
    if not dpy.has_extension("DAMAGE"):
        sys.exit("idle_probe: the X server has no DAMAGE extension")
    dpy.damage_query_version()
    damage_event = dpy.extension_event.DamageNotify
    root = dpy.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    pid_atom = dpy.intern_atom("_NET_WM_PID")
    dpy.sync()

    log = tempfile.NamedTemporaryFile(prefix="idle-points.", delete=False)
    log.close()
    environment = dict(os.environ, LD_PRELOAD=marker, IDLE_WAIT_MARKER_LOG=log.name,
                       IDLE_WAIT_MARKER_MS=str(IDLE_MS))
    start = time.monotonic_ns() / 1e6
    program = subprocess.Popen(command, stdout=subprocess.DEVNULL, env=environment)
    paints, idle, owners = [], [], {}
    quiet_since = None  # when the last paint or idle point was seen after the cut
    try:
        while time.monotonic_ns() / 1e6 - start < BOUND_S * 1000 and program.poll() is None:
            select.select([dpy], [], [], 0.01)
            while dpy.pending_events():
                event = dpy.next_event()
                now = time.monotonic_ns() / 1e6
                if event.type == X.CreateNotify:
                    event.window.damage_create(damage.DamageReportNonEmpty)
                elif event.type == damage_event:
                    dpy.damage_subtract(event.damage)
                    window = event.drawable.id
                    if window not in owners:
                        owners[window] = window_pid(
                            dpy, dpy.create_resource_object("window", window), pid_atom)
                    if owners[window] == program.pid:
                        paints.append(now)
                        quiet_since = now
            seen = read_idle_points(log.name)
            if len(seen) > len(idle):
                idle = seen
                quiet_since = time.monotonic_ns() / 1e6
            cut = cut_point(paints, idle)
            now = time.monotonic_ns() / 1e6
            if cut is not None and now - max(quiet_since, idle[cut - 1] + IDLE_MS) > watch_s * 1000:
                break
    finally:
        end_program(program)
        idle = read_idle_points(log.name)
        os.unlink(log.name)
    cut = cut_point(paints, idle)
    late = [p for p in paints if cut is not None and p > idle[cut - 1] + IDLE_MS]
    print(json.dumps({
        "first_paint_ms": round(paints[0] - start, 1) if paints else None,
        "paints_ms": [round(p - start, 1) for p in paints],
        "idle_points_ms": [round(i - start, 1) for i in idle],
        "cut": cut,
        "late_paints_ms": [round(p - start, 1) for p in late],
        # The idle point after the last late paint, where a count that takes
        # the late paints in would stop.
        "cut_after_late_paints": cut_point(late[-1:], idle) if late else cut,
    }))
    return 0 if cut is not None else 1


def cut_point(paints, idle):
    """The number (from 1) of the first idle point after the first paint."""
    if not paints:
        return None
    for number, point in enumerate(idle, 1):
        if point + IDLE_MS > paints[0]:
            return number
    return None


if __name__ == "__main__":
    sys.exit(main())
