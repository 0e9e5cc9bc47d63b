"""Types a calculation on each page of the installed program's window, as a
user does (xdotool on the X server in DISPLAY), and reads the results back
through AT-SPI. Needs an X display and a D-Bus session bus; the AT-SPI bus
starts on demand. Exits non-zero on any failure."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

BOUND_S = 30  # only so that a fault ends in a failure, not a hang


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True,
                          text=True, timeout=BOUND_S).stdout.strip()


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_application(pid):
    deadline = time.monotonic() + BOUND_S
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except GLib.Error:
                pass
        time.sleep(0.1)
    raise AssertionError("the window never showed in the accessibility tree")


def shown_text(app, caption):
    """A result is labelled by its caption and offers the text it shows."""
    for node in walk(app):
        for relation in node.getRelationSet():
            if (relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and
                    relation.getTarget(0).name == caption):
                text = node.queryText()
                return text.getText(0, text.characterCount)
    raise AssertionError(f"no result labelled {caption}")


def wait_for_results(app, expected):
    deadline = time.monotonic() + BOUND_S
    while True:
        shown = {caption: shown_text(app, caption) for caption in expected}
        if shown == expected:
            print(f"shown: {shown}")
            return
        if time.monotonic() > deadline:
            raise AssertionError(f"shown {shown}, expected {expected}")
        time.sleep(0.1)


def main():
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
    environment.pop("QT_QPA_PLATFORM", None)
    program = subprocess.Popen(["pelorin"], env=environment)
    try:
        app = find_application(program.pid)
        window = xdotool("search", "--sync", "--pid", str(program.pid), "--name", "^Pelorin$")
        xdotool("windowfocus", "--sync", window.splitlines()[0])
        # The quantity page shows first, with the focus on its tab and a unit
        # of one share.
        xdotool("key", "Tab")
        xdotool("type", "--delay", "20", "1000000")
        xdotool("key", "Tab")
        xdotool("type", "--delay", "20", "1234")
        xdotool("key", "Return")
        wait_for_results(app, {"売買可能株数": "810", "差し引き余力": "460"})
        xdotool("key", "ctrl+Tab")
        xdotool("type", "--delay", "20", "10")
        xdotool("key", "Tab")
        xdotool("type", "--delay", "20", "5")
        xdotool("key", "Return")
        wait_for_results(app, {"利益確定ライン株価": "1,357", "損切り確定ライン株価": "1,172",
                               "利益": "99,630", "損失": "-50,220"})
    finally:
        program.terminate()
        program.wait(BOUND_S)
    print("window: both pages calculated")


if __name__ == "__main__":
    try:
        main()
    except AssertionError as failure:
        print(f"FAIL: {failure}")
        sys.exit(1)
