"""Tests of check_trace.py on hand-written strace lines: which calls break
the rules, which are fontconfig's and only noted, and which are allowed."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_trace  # noqa: E402

RUNTIME = "/tmp/run"
CACHES = ["/tmp/cache/fontconfig", "/var/cache/fontconfig"]
CWD = "/tmp/home"

# (name, expected: "broken", "note" or "allowed", trace line)
CASES = [
    ("read-only open", "allowed",
     'openat(AT_FDCWD</tmp/home>, "/usr/lib/libQt6Core.so.6", O_RDONLY|O_CLOEXEC) = 3'),
    ("open for writing", "broken",
     'openat(AT_FDCWD</tmp/home>, "/tmp/home/.config/P.conf", O_WRONLY|O_CREAT|O_TRUNC, 0666) = 3'),
    ("failed attempt counts", "broken",
     'openat(AT_FDCWD</tmp/home>, "/etc/pelorin", O_RDWR) = -1 EACCES (Permission denied)'),
    ("relative to the working folder", "broken",
     'openat(AT_FDCWD</tmp/home>, "notes.txt", O_WRONLY|O_APPEND) = 4'),
    ("relative to a folder descriptor", "allowed",
     'openat(5</tmp/run>, "lock", O_RDWR|O_CREAT, 0600) = 6'),
    ("out of a folder descriptor by ..", "broken",
     'openat(5</tmp/run>, "../elsewhere", O_RDWR|O_CREAT, 0600) = 6'),
    ("a name that only starts like the runtime folder", "broken",
     'open("/tmp/run-other/x", O_WRONLY) = 3'),
    ("the runtime folder itself", "allowed",
     'mkdir("/tmp/run", 0700) = -1 EEXIST (File exists)'),
    ("openat2 flags", "broken",
     'openat2(AT_FDCWD, "/tmp/x", {flags=O_RDWR|O_CREAT, mode=0600, resolve=0}, 24) = 3'),
    ("creat", "broken", 'creat("/tmp/x", 0644) = 3'),
    ("O_TMPFILE", "broken", 'openat(AT_FDCWD, "/tmp", O_RDWR|O_TMPFILE, 0600) = 3'),
    ("quoted comma and quote", "allowed", 'openat(AT_FDCWD, "/tmp/a,\\"b", O_RDONLY) = 3'),
    ("removal", "broken", 'unlink("/tmp/home/x") = 0'),
    ("removal by unlinkat", "broken", 'unlinkat(AT_FDCWD</tmp/home>, "x", AT_REMOVEDIR) = 0'),
    ("renaming", "broken", 'rename("/tmp/run/a", "/tmp/b") = 0'),
    ("renaming inside the runtime folder", "allowed",
     'renameat2(3</tmp/run>, "a", 3</tmp/run>, "b", RENAME_NOREPLACE) = 0'),
    ("new folder", "broken", 'mkdirat(AT_FDCWD</tmp/home>, ".local", 0700) = 0'),
    ("time stamps", "broken", 'utimensat(AT_FDCWD, "/tmp/x", NULL, 0) = 0'),
    ("fontconfig's user cache", "note",
     'openat(AT_FDCWD, "/tmp/cache/fontconfig/1a-le64.cache-8.TMP-a", O_RDWR|O_CREAT, 0600) = 3'),
    ("fontconfig's system cache", "note",
     'rename("/var/cache/fontconfig/x.TMP-1", "/var/cache/fontconfig/x") = 0'),
    ("a reading check of a path", "allowed",
     'access("/tmp/home/.config", W_OK) = -1 ENOENT (No such file or directory)'),
    ("internet socket", "broken", "socket(AF_INET, SOCK_STREAM|SOCK_CLOEXEC, IPPROTO_TCP) = 3"),
    ("IPv6 socket", "broken",
     "socket(AF_INET6, SOCK_DGRAM, IPPROTO_IP) = -1 EAFNOSUPPORT (Address family not supported)"),
    ("unfinished call", "broken", 'openat(AT_FDCWD, "/x", O_WRONLY|O_CREAT, 0644 <unfinished ...>'),
    ("local socket for X", "allowed", "socket(AF_UNIX, SOCK_STREAM|SOCK_CLOEXEC, 0) = 3"),
]


class CheckTraceTest(unittest.TestCase):
    def check_line(self, line):
        with tempfile.NamedTemporaryFile("w", suffix=".trace", delete=False) as trace:
            trace.write(line + "\n")
        try:
            return check_trace.check([trace.name], [RUNTIME], CACHES, CWD)
        finally:
            os.unlink(trace.name)

    def test_each_call_is_judged_by_its_kind_and_path(self):
        for name, expected, line in CASES:
            with self.subTest(name):
                broken, notes = self.check_line(line)
                got = "broken" if broken else "note" if notes else "allowed"
                self.assertEqual(got, expected, line)

    def test_lines_that_are_not_calls_are_ignored(self):
        self.assertEqual(self.check_line("+++ exited with 0 +++"), ([], []))
        self.assertEqual(self.check_line("--- SIGCHLD {si_signo=SIGCHLD} ---"), ([], []))

    def test_arguments_split_at_top_level_commas_only(self):
        self.assertEqual(
            check_trace.split_arguments('3</a,b>, "x,\\"y", {flags=O_RDWR|O_CREAT, mode=0600}, 24'),
            ['3</a,b>', '"x,\\"y"', "{flags=O_RDWR|O_CREAT, mode=0600}", "24"])


if __name__ == "__main__":
    unittest.main()
