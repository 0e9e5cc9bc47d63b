#!/usr/bin/python3
"""What Orca itself says while a user works Pelorin with the keyboard.

Starts, in folders of its own, speech-dispatcher with its dummy output (on
ALSA's null device) and Orca with its debug log, then the real program, and
drives it with real keys through xdotool. Each utterance Orca makes is a
"SPEECH OUTPUT:" line in its log; every check waits for the line it expects,
bounded by a timeout, and reports what Orca said. Flat review reads every
page of PAGES, line by line, after a calculation there, and again after one
whose results are all blank.

    orca_speech_test.py PELORIN_BINARY

Needs an X display with a window manager and a D-Bus session bus of its own
(run_under_x11 gives all three); the AT-SPI bus starts on demand on that bus
and is ended here. Prints one line per check and "N passed, N failed" at the
end; exits non-zero on any failure.
"""
import collections
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

BOUND_S = 20  # only so that a fault ends in a failure, not a hang

# A calculation typed on one page: the texts for its entries, from its first
# entry on in tab order; what Orca then announces; and the lines flat review
# then reads of the page, in order (the page tabs above them and the note at
# the window's foot are the window's own).
Calculation = collections.namedtuple("Calculation", "entries announced review")
Page = collections.namedtuple("Page", "name calculated blank")

# The unit group's two rows, with the 100株 chosen earlier; Orca says the
# items' states in English under the test's C locale.
UNIT_ROWS = ("not selected 1株 not selected 10株 selected 100株 not selected 1000株",
             "not selected 5株 not selected 50株 not selected 500株")
# The risk page's check box, left off, as Orca says its state.
NOT_CHECKED = "not checked"

# Every page, in the order Ctrl+Tab shows them, each with a calculation that
# shows results and one that leaves every result blank. The profit-and-loss
# and risk pages take the quantity page's entries as they then stand; the
# risk page's are calculated from its check box, left off, and it blanks
# every result and note with a message.
PAGES = [
    Page("売買可能数計算",
         Calculation(("1000000", "1234"), "売買可能株数 800株、差し引き余力 12,800円",
                     ("余力入力 対象株価", "1000000 1234", *UNIT_ROWS,
                      "売買可能株数 差し引き余力", "800 株 12,800 円", "計算")),
         Calculation(("0", "1234"), "売買可能株数 空欄、差し引き余力 空欄",
                     ("余力入力 対象株価", "0 1234", *UNIT_ROWS,
                      "売買可能株数 差し引き余力", "株 円", "計算"))),
    Page("損益率計算",
         Calculation(("10", "5"),
                     "利益確定ライン株価 1,357円、損切り確定ライン株価 1,172円、"
                     "利益 98,400円、損失 -49,600円",
                     ("損益率計算", "利益確定％ 損切り確定％", "10 5",
                      "利益確定ライン株価 損切り確定ライン株価", "1,357 円 1,172 円",
                      "利益 損失", "98,400 円 -49,600 円", "計算")),
         Calculation(("0", "0"),
                     "利益確定ライン株価 空欄、損切り確定ライン株価 空欄、利益 空欄、損失 空欄",
                     ("損益率計算", "利益確定％ 損切り確定％", "0 0",
                      "利益確定ライン株価 損切り確定ライン株価", "円 円",
                      "利益 損失", "円 円", "計算"))),
    Page("リスク計算",
         Calculation(("3", "1172"),
                     "許容損失額 30,000円、注文できる損切り株価 1,172円、呼値 1円、"
                     "売買可能株数 400株、必要資金 493,600円、想定損失 -24,800円、"
                     "株数を決めた上限 許容損失",
                     ("リスク計算", "許容損失％ 損切り株価", "3 1172",
                      f"{NOT_CHECKED} TOPIX500構成銘柄 呼値 1円",
                      "許容損失額 注文できる損切り株価", "30,000 円 1,172 円",
                      "売買可能株数 必要資金", "400 株 493,600 円", "想定損失", "計算",
                      "-24,800 円", "株数を決めた上限 許容損失")),
         Calculation(("0", "1172"), "許容損失％を0.01～100で入力して下さい",
                     ("リスク計算", "許容損失％ 損切り株価", "0 1172",
                      f"{NOT_CHECKED} TOPIX500構成銘柄", "許容損失額 注文できる損切り株価", "円 円",
                      "売買可能株数 必要資金", "株 円", "想定損失", "計算", "円",
                      "株数を決めた上限"))),
]
# Flat review's last line: the note at the window's foot.
LAST_LINE = "計算結果は参考値です"

# Orca's own start-up, as its launcher does it, but under another process
# name: the launcher refuses to run beside any other "orca" of the same user.
ORCA_ENTRY = """
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[2], "w", buffering=1)
from orca import orca
manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {"enableBraille": False})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
"""

SPEECHD_CONF = """AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "alsa"
"""

results = {"passed": 0, "failed": 0}


def check(condition, what):
    results["passed" if condition else "failed"] += 1
    print(f"{'ok     ' if condition else 'FAILED '} {time.monotonic() - began:5.1f} s  {what}",
          flush=True)


began = time.monotonic()


def poll(predicate, bound_s=BOUND_S):
    """Polls predicate until it returns something true or the bound passes."""
    deadline = time.monotonic() + bound_s
    while True:
        value = predicate()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.05)


class Session:
    """speech-dispatcher, Orca and the program, each in this session's own
    folders, and the AT-SPI processes that D-Bus starts for them."""

    def __init__(self, binary):
        self.binary = binary
        self.folder = tempfile.mkdtemp(prefix="pelorin-orca.")
        self.processes = []
        home = self.path("home")
        self.environment = dict(
            os.environ, HOME=home, XDG_CONFIG_HOME=self.path("config"),
            XDG_DATA_HOME=self.path("data"), XDG_CACHE_HOME=self.path("cache"),
            GSETTINGS_BACKEND="memory", LANGUAGE="ja", LANG="C.UTF-8", LC_ALL="C.UTF-8",
            SPEECHD_ADDRESS="unix_socket:" + self.path("speechd.sock"))
        for folder in ("home", "config/speech-dispatcher", "data", "cache", "orca"):
            os.makedirs(self.path(folder))
        with open(os.path.join(home, ".asoundrc"), "w") as asoundrc:
            asoundrc.write("pcm.!default { type null }\n")
        with open(self.path("config/speech-dispatcher/speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        self.log = self.path("orca.log")
        self.read_bytes = 0
        self.spoken = []

    def path(self, name):
        return os.path.join(self.folder, name)

    def start(self, arguments, output):
        process = subprocess.Popen(arguments, env=self.environment, stdin=subprocess.DEVNULL,
                                   stdout=open(self.path(output), "w"), stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def start_all(self):
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0",
                    "--config-dir", self.path("config/speech-dispatcher"),
                    "--socket-path", self.path("speechd.sock"),
                    "--pid-file", self.path("speechd.pid"), "--log-dir", self.path("speechd")],
                   "speechd.out")
        if not poll(lambda: os.path.exists(self.path("speechd.sock"))):
            raise RuntimeError("speech-dispatcher did not start")
        self.start(["/usr/bin/python3", "-c", ORCA_ENTRY, self.path("orca"), self.log],
                   "orca.out")
        if not poll(lambda: "ORCA: Starting registry" in self.read_log()):
            raise RuntimeError("Orca did not start")
        self.start([self.binary], "pelorin.out")

    def read_log(self):
        """Reads what Orca's log holds that was not read before, keeps the
        utterances in it and returns it."""
        try:
            with open(self.log, "rb") as log:
                log.seek(self.read_bytes)
                new = log.read()
        except FileNotFoundError:
            return ""
        # Only whole lines; a line still being written is read next time.
        new = new[:new.rfind(b"\n") + 1]
        self.read_bytes += len(new)
        text = new.decode("utf-8", errors="replace")
        self.spoken += re.findall(r"SPEECH OUTPUT: '(.*?)'\s*(?:voice=\w+)?[\[{]", text)
        return text

    def speech(self):
        """Every utterance Orca has made so far, in order."""
        self.read_log()
        return self.spoken

    def said_after(self, action, wanted, bound_s=BOUND_S, since=None):
        """Runs action, then waits until Orca says a line for which
        wanted(line) holds; returns everything Orca said meanwhile (or since
        its utterance number `since`)."""
        start = len(self.speech()) if since is None else since
        action()
        poll(lambda: any(wanted(line) for line in self.speech()[start:]), bound_s)
        return self.speech()[start:]

    def stop(self):
        # Those D-Bus started for this session carry its bus address.
        address = self.environment.get("DBUS_SESSION_BUS_ADDRESS", "")
        helpers = session_helpers(address)
        for process in reversed(self.processes):
            end(process.pid, process)
        for pid in helpers:
            end(pid)
        if results["failed"]:
            print(f"Orca's log and the programs' output are kept in {self.folder}")
        else:
            shutil.rmtree(self.folder, ignore_errors=True)


def session_helpers(bus_address):
    """The AT-SPI bus, its registry and speech-dispatcher's module started for
    this test: processes of this user that carry its private D-Bus address
    and are not this test or its callers."""
    ours = set()
    pid = os.getpid()
    while pid > 1:
        ours.add(pid)
        with open(f"/proc/{pid}/stat") as stat:
            pid = int(stat.read().rsplit(")", 1)[1].split()[1])
    helpers = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) in ours:
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as environ:
                variables = environ.read().split(b"\0")
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                command = cmdline.read().split(b"\0")[0]
        except OSError:
            continue
        helper = os.path.basename(command) in (b"at-spi-bus-launcher", b"at-spi2-registryd",
                                               b"dbus-daemon", b"sd_dummy")
        if helper and b"DBUS_SESSION_BUS_ADDRESS=" + bus_address.encode() in variables:
            helpers.append(int(entry))
    return helpers


def end(pid, process=None):
    """Ends one process: TERM, then KILL when it is still there after a
    short bound (Orca ignores TERM)."""
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    if process is not None:
        try:
            process.wait(2)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    elif poll(lambda: not os.path.exists(f"/proc/{pid}") or zombie(pid), 2) is False:
        os.kill(pid, signal.SIGKILL)


def zombie(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


def keys(*names):
    return lambda: subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


def typed(text):
    return lambda: subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


def steps(*actions):
    def run():
        for action in actions:
            action()
    return run


def with_orca_key(key):
    """A key pressed with Orca's modifier (Insert) held."""
    return lambda: subprocess.run(["xdotool", "keydown", "Insert", "key", key, "keyup", "Insert"],
                                  check=True)


def active_window():
    return subprocess.run(["xdotool", "getactivewindow"], capture_output=True,
                          text=True).stdout.strip()


def activate(window):
    """Activates the window and returns once the window manager has made it
    the active one: xdotool's --sync returns, and with status 0, also when
    the manager refuses."""
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True, timeout=BOUND_S)
    if not poll(lambda: active_window() == window):
        raise RuntimeError(f"the window manager did not make {window} the active window")


def notice(text):
    return lambda line: line.startswith("通知 " + text)


def entered(*texts):
    """Types each text over what an entry holds, from the focused entry on."""
    actions = []
    for index, text in enumerate(texts):
        actions += [keys("Tab")] if index else []
        actions += [keys("ctrl+a"), typed(text)]
    return steps(*actions)


def numbers_in(announced):
    """The numbers of two digits and more: a lone digit, such as the 1 of a
    tick of 1 yen, stands in many a caption and entry."""
    return re.findall(r"\d[\d,]*\d", announced)


def flat_review(session):
    """Everything flat review reads from the top line down to the last.
    Orca's review keys are the keypad's without Num Lock: KP_Home with its
    modifier goes to the top line, KP_Page_Up to the next one."""
    said = session.said_after(with_orca_key("KP_Home"), lambda line: True, 5)
    for _ in range(20):
        if any(LAST_LINE in line for line in said):
            break
        said += session.said_after(keys("KP_Page_Up"), lambda line: True, 5)
    return said


def reads_in_order(said, lines):
    """Whether each of lines was said, in this order, others between them
    or not."""
    position = 0
    for line in lines:
        position = next((i + 1 for i in range(position, len(said)) if said[i] == line), None)
        if position is None:
            return False
    return True


def review_after(session, page, calculation, next_page):
    """Shows the next page with Ctrl+Tab if asked, types the calculation into
    it and calculates from the control after its entries, then reviews the
    window; returns what review read. Qt waits only 100 ms for Orca to take
    a key and then hands it to the window all the same: in an entry, a review
    key that Orca took too slowly would move the caret, and Orca would start
    its review afresh from there."""
    said = session.said_after(
        steps(*([keys("ctrl+Tab")] if next_page else []), entered(*calculation.entries),
              keys("Tab", "Return")),
        notice(calculation.announced))
    check(any(notice(calculation.announced)(line) for line in said),
          f"{page}, {calculation.entries}: Orca says {calculation.announced}: {said}")
    said = flat_review(session)
    check(reads_in_order(said, calculation.review),
          f"{page}, {calculation.entries}: flat review reads {calculation.review}: {said}")
    return said


def main():
    binary = sys.argv[1]
    session = Session(binary)
    try:
        session.start_all()
        window = poll(lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^Pelorin$"],
            capture_output=True, text=True).stdout.split())
        check(bool(window), "the program shows its window")
        if not window:
            return
        # The window may be active, and its first focus told, before this
        # asks for it: what Orca said of it since the program started counts.
        said = session.said_after(lambda: activate(window[0]), lambda line: "ページタブ" in line,
                                  since=0)
        check(any("計算の切り替え" in line for line in said if "ページタブ" in line),
              f"the tab bar is announced by its own name: {said}")

        enter_integers = "余力、株価を整数で入力して下さい"
        said = session.said_after(
            steps(keys("Tab"), typed("abc"), keys("Tab"), typed("1234"), keys("Return")),
            notice(enter_integers))
        check(any(notice(enter_integers)(line) for line in said),
              f"a wrong entry: Orca says the message: {said}")
        said = session.said_after(keys("Return"), notice(enter_integers))
        check(any(notice(enter_integers)(line) for line in said),
              f"the same wrong entry again: Orca says it again: {said}")

        results = "売買可能株数 810株、差し引き余力 460円"
        said = session.said_after(
            steps(keys("shift+Tab", "ctrl+a"), typed("1000000"), keys("Return")),
            notice(results))
        check(any(notice(results)(line) for line in said),
              f"a good calculation: Orca says the results with their names and units: {said}")
        said = session.said_after(keys("Return"), notice(results))
        check(any(notice(results)(line) for line in said),
              f"the same calculation again: Orca says the results again: {said}")

        session.said_after(keys("Tab", "Tab", "Tab"), lambda line: "単元株数選択" in line)
        heard = []
        for unit in ("5株", "10株", "50株", "100株"):
            said = session.said_after(keys("Right"), notice("売買可能株数"))
            heard.append(said)
            spoken_unit = next((i for i, line in enumerate(said) if line.startswith(unit)), None)
            spoken_notice = next((i for i, line in enumerate(said) if notice("")(line)), None)
            check(spoken_unit is not None and spoken_notice is not None and
                  spoken_unit < spoken_notice,
                  f"an arrow key in the unit group: Orca says {unit}, then the results: {said}")
        results = "売買可能株数 800株、差し引き余力 12,800円"
        check(any(notice(results)(line) for line in heard[-1]),
              f"the results for 100株: {heard[-1]}")

        said = session.said_after(keys("KP_Enter"), lambda line: "100株" in line)
        check("単元株数選択" in " ".join(said) and "100株" in " ".join(said),
              f"Where Am I in the unit group names the group and the unit: {said}")

        # From the unit group back to the first entry, where each page's
        # calculation starts.
        session.said_after(keys("shift+Tab", "shift+Tab", "shift+Tab"),
                           lambda line: "余力入力" in line)
        shown = [number for page in PAGES for number in numbers_in(page.calculated.announced)]
        for index, page in enumerate(PAGES):
            review_after(session, page.name, page.calculated, next_page=index > 0)
        for page in PAGES:
            said = review_after(session, page.name, page.blank, next_page=True)
            read = [number for number in shown if any(number in line for line in said)]
            check(not read, f"{page.name}, all blank: flat review reads no earlier number {read}")

        results = "売買可能株数 100株、差し引き余力 空欄"
        said = session.said_after(
            steps(keys("ctrl+Tab"), entered("123400"), keys("Return")), notice(results))
        check(any(notice(results)(line) for line in said),
              f"a zero result is said to be blank, not read as a number: {said}")

        results = "利益確定ライン株価 1,357円、損切り確定ライン株価 1,172円、利益 12,300円、損失 -6,200円"
        said = session.said_after(
            steps(keys("ctrl+Tab"), entered("10", "5"), keys("Return")), notice(results))
        check(any(notice(results)(line) for line in said),
              f"the profit-and-loss page: Orca says its four results: {said}")
    finally:
        session.stop()


if __name__ == "__main__":
    try:
        main()
    except Exception as error:  # a fault in the set-up is a failure, told as one
        check(False, f"{type(error).__name__}: {error}")
    print(f"({time.monotonic() - began:.1f} s)")
    print(f"{results['passed']} passed, {results['failed']} failed")
    sys.exit(1 if results["failed"] or not results["passed"] else 0)
