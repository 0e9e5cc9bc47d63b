"""Types a calculation on each page of the installed program's window, as a
user does (xdotool on the X server in DISPLAY), and reads the results back
through AT-SPI. Needs an X display and a D-Bus session bus; the AT-SPI bus
starts on demand. Reads the window with the source tree's AT-SPI helpers
(tests/shell/qt/atspi_tree.py). Exits non-zero on any failure."""
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # the helpers leave no compiled file in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                os.pardir, os.pardir, "tests", "shell", "qt"))
from atspi_tree import find_application, result, shown_text  # noqa: E402

BOUND_S = 30  # only so that a fault ends in a failure, not a hang


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True,
                          text=True, timeout=BOUND_S).stdout.strip()


def wait_for_results(app, expected):
    deadline = time.monotonic() + BOUND_S
    while True:
        shown = {caption: shown_text(result(app, caption)) for caption in expected}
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
        app = find_application(program.pid, BOUND_S)
        if app is None:
            raise AssertionError("the window never showed in the accessibility tree")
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
