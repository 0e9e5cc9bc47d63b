#!/usr/bin/python3
"""What a screen reader hears of Pelorin, listened to through AT-SPI.

Runs the program, finds its controls in the accessibility tree by their
names, types into the entries and presses the buttons through AT-SPI, as an
assistive technology would, and checks the events the program sends: each
calculation's outcome (its message, or its results with their captions and
units) as a notification shown each time, and no event from the decorative
frames when the pages switch. Also walks the tree: every focusable control
has a Japanese name, the tab bar has its own, and each result exposes the
text it shows and is labelled by its caption. Last, it reads the pages as a
screen reader's AT-SPI library keeps them, each state as first read and then
as the program tells it: each page, once shown, is showing and visible there
with everything on it, and the other pages are neither.

    screen_reader_test.py PELORIN_BINARY

Needs an X display and a D-Bus session bus (run_under_x11 gives both); the
AT-SPI bus is started on demand through D-Bus. Prints one line per check and
"N passed, N failed" at the end; exits non-zero on any failure.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

sys.dont_write_bytecode = True  # the helpers leave no compiled file in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_tree import find, find_application, labelled_by, shown_text, walk  # noqa: E402

BOUND_S = 20  # only so that a fault ends in a failure, not a hang
ENTER_INTEGERS = "余力、株価を整数で入力して下さい"

results = {"passed": 0, "failed": 0}


def check(condition, what):
    results["passed" if condition else "failed"] += 1
    print(("ok      " if condition else "FAILED  ") + what, flush=True)


def has_japanese(text):
    return any(0x3040 <= ord(c) <= 0x30FF or 0x4E00 <= ord(c) <= 0x9FFF or
               0xFF00 <= ord(c) <= 0xFFEF for c in text or "")


class Listener:
    """Collects the events of one kind of interest while the main loop runs."""

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self.on_event, "object:state-changed:showing")

    def on_event(self, event):
        source = event.source
        self.events.append((event.type, source.name, source.getRole(), event.detail1))

    def wait_for(self, predicate):
        """Runs the main loop until predicate(events) holds; returns the events
        seen. Events come in the order they were sent, so what should not
        come is looked for among those before a later event certain to come."""
        deadline = time.monotonic() + BOUND_S
        context = GLib.MainContext.default()
        while time.monotonic() < deadline and not predicate(self.events):
            context.iteration(False)
            time.sleep(0.01)
        seen, self.events = self.events, []
        return seen


def alerts(events):
    return [e for e in events if e[0] == "object:state-changed:showing" and e[3] == 1 and
            e[2] == pyatspi.ROLE_NOTIFICATION]


def frames(events):
    """Showing events of nameless panels: the decorative frames'."""
    return [e for e in events if not e[1] and e[2] in (pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER)]


def not_seen_as(nodes, showing_and_visible):
    """Those of nodes that are not both showing and visible, or not neither,
    as asked."""
    wanted = (showing_and_visible, showing_and_visible)
    return [f"{node.getRoleName()} '{node.name}'" for node in nodes
            if (node.getState().contains(pyatspi.STATE_SHOWING),
                node.getState().contains(pyatspi.STATE_VISIBLE)) != wanted]


def calculate(button, entries):
    for entry, text in entries:
        entry.queryEditableText().setTextContents(text)
    button.queryAction().doAction(0)


def main():
    binary = sys.argv[1]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                       LC_ALL="C.UTF-8", LANG="C.UTF-8")
    program = subprocess.Popen([binary], env=environment)
    try:
        app = find_application(program.pid, BOUND_S)
        check(app is not None, "the program shows in the AT-SPI tree")
        if app is None:
            return
        listener = Listener()

        unnamed = [f"{n.getRoleName()} '{n.name}'" for n in walk(app)
                   if n.getState().contains(pyatspi.STATE_FOCUSABLE) and not has_japanese(n.name)]
        check(not unnamed, "every focusable control has a Japanese name " + str(unnamed))
        english = [n.name for n in walk(app) if n.name in ("Scroll Left", "Scroll Right")]
        check(not english, "no tab-scroll button keeps an English name")

        edit1 = find(app, "余力入力", pyatspi.ROLE_TEXT)
        edit2 = find(app, "対象株価", pyatspi.ROLE_TEXT)
        button1 = find(app, "計算", pyatspi.ROLE_PUSH_BUTTON)

        bar = find(app, "計算の切り替え", pyatspi.ROLE_PAGE_TAB_LIST)
        check([bar.getChildAtIndex(i).name for i in range(3)] ==
              ["売買可能数計算", "損益率計算", "リスク計算"],
              "the tab bar has its own name and lists the pages")

        calculate(button1, [(edit1, "abc"), (edit2, "1234")])
        seen = alerts(listener.wait_for(lambda ev: alerts(ev)))
        check([e[1] for e in seen] == [ENTER_INTEGERS],
              f"a wrong entry raises the message as a notification: {seen}")

        calculate(button1, [])
        seen = alerts(listener.wait_for(lambda ev: alerts(ev)))
        check([e[1] for e in seen] == [ENTER_INTEGERS],
              f"the same message is raised again on the next calculation: {seen}")

        calculate(button1, [(edit1, "1000000"), (edit2, "1234")])
        seen = alerts(listener.wait_for(lambda ev: alerts(ev)))
        check([e[1] for e in seen] == ["売買可能株数 810株、差し引き余力 460円"],
              f"a good calculation raises its results with captions and units: {seen}")

        calculate(button1, [(edit2, "2000")])
        seen = alerts(listener.wait_for(lambda ev: alerts(ev)))
        check([e[1] for e in seen] == ["売買可能株数 500株、差し引き余力 空欄"],
              f"a zero result is told as blank: {seen}")

        results = [node for node in walk(app)
                   if node.getRole() == pyatspi.ROLE_LABEL and labelled_by(node)]
        quantity_page = walk(find(app, "売買可能数計算", pyatspi.ROLE_FILLER))
        shown = {labelled_by(node)[0]: shown_text(node) for node in quantity_page
                 if node.getRole() == pyatspi.ROLE_LABEL and labelled_by(node)}
        check(shown == {"売買可能株数": "500", "差し引き余力": ""} and len(results) == 12,
              f"each result, and the risk page's deciding limit, shows its text and is "
              f"labelled by its caption: {shown}, {len(results)} in all")
        check(all("Value" not in pyatspi.listInterfaces(node) for node in results),
              "no result offers a value (which would bring Increase/Decrease)")

        # The risk page, calculated while it is hidden, on the TOPIX 500 tick
        # table chosen through its check box: 1 % of 1,000,000 yen at 2,000
        # yen a share, the stop at 1,999 on a tick of 0.5 yen.
        topix500 = find(app, "TOPIX500構成銘柄", pyatspi.ROLE_CHECK_BOX)
        check(topix500 is not None and topix500.getState().contains(pyatspi.STATE_FOCUSABLE) and
              not topix500.getState().contains(pyatspi.STATE_CHECKED),
              "the tick table is a focusable check box named by its text, not checked")
        topix500.queryAction().doAction(0)
        deadline = time.monotonic() + BOUND_S
        while (not topix500.getState().contains(pyatspi.STATE_CHECKED) and
               time.monotonic() < deadline):
            GLib.MainContext.default().iteration(False)
            time.sleep(0.01)
        check(topix500.getState().contains(pyatspi.STATE_CHECKED),
              "its action checks the check box")
        risk_page = find(app, "リスク計算", pyatspi.ROLE_FILLER)
        calculate(find(risk_page, "計算", pyatspi.ROLE_PUSH_BUTTON),
                  [(find(app, "許容損失％", pyatspi.ROLE_TEXT), "1"),
                   (find(app, "損切り株価", pyatspi.ROLE_TEXT), "1999")])
        seen = alerts(listener.wait_for(lambda ev: alerts(ev)))
        check([e[1] for e in seen] ==
              ["許容損失額 10,000円、注文できる損切り株価 1,999円、呼値 0.5円、売買可能株数 500株、"
               "必要資金 1,000,000円、想定損失 -500円、株数を決めた上限 余力"],
              f"the risk page raises its results and notes with captions and units: {seen}")

        # To the other page and back: the first page showing again comes after
        # all that the first switch sent.
        bar.getChildAtIndex(1).queryAction().doAction(0)
        bar.getChildAtIndex(0).queryAction().doAction(0)
        events = listener.wait_for(
            lambda ev: any(e[1] == "売買可能数計算" and e[3] == 1 for e in ev))
        check(any(e[1] == "損益率計算" for e in events) and not frames(events),
              f"switching pages sends nothing of the decorative frames: {frames(events)}")

        # A screen reader's AT-SPI library, which runs its main loop, keeps
        # each state as it first read it and then as the program's events
        # tell it; Orca reviews only what is showing and visible there. So:
        # every page read while the first one shows, then each shown in turn,
        # the first one last.
        app.set_cache_mask(Atspi.Cache.DEFAULT)
        tabs = [bar.getChildAtIndex(i) for i in range(bar.childCount)]
        tabs = [tab for tab in tabs if tab.getRole() == pyatspi.ROLE_PAGE_TAB]
        pages = [list(walk(find(app, tab.name, pyatspi.ROLE_FILLER))) for tab in tabs]
        check(not not_seen_as(pages[0], True) and
              not not_seen_as([node for page in pages[1:] for node in page], False),
              "read first: the page shown is showing and visible, the others are neither")
        for shown in list(range(1, len(pages))) + [0]:
            hidden = [node for index, page in enumerate(pages) if index != shown for node in page]
            tabs[shown].queryAction().doAction(0)
            listener.wait_for(lambda ev: not not_seen_as(pages[shown], True) and
                              not not_seen_as(hidden, False))
            check(not not_seen_as(pages[shown], True),
                  f"{tabs[shown].name} shown: a caching reader sees the page and everything on "
                  f"it showing and visible: not so {not_seen_as(pages[shown], True)}")
            check(not not_seen_as(hidden, False),
                  f"{tabs[shown].name} shown: a caching reader sees the other pages neither "
                  f"showing nor visible: not so {not_seen_as(hidden, False)}")
    finally:
        program.terminate()
        try:
            program.wait(BOUND_S)
        except subprocess.TimeoutExpired:
            program.kill()


if __name__ == "__main__":
    try:
        main()
    except Exception as error:  # a fault in the tree is a failure, told as one
        check(False, f"{type(error).__name__}: {error}")
    print(f"{results['passed']} passed, {results['failed']} failed")
    sys.exit(1 if results["failed"] or not results["passed"] else 0)
