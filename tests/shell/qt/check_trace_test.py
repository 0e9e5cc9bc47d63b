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

# (name, trace line, expected: "broken", "note" or "allowed")
CASES = [
    ("read-only open", 'openat(AT_FDCWD</tmp/home>, "/usr/lib/libQt6Core.so.6", O_RDONLY|O_CLOEXEC) = 3', "allowed"),
    ("open for writing", 'openat(AT_FDCWD</tmp/home>, "/tmp/home/.config/Pelorin.conf", O_WRONLY|O_CREAT|O_TRUNC|O_CLOEXEC, 0666) = 3', "broken"),
    ("failed attempt counts", 'openat(AT_FDCWD</tmp/home>, "/etc/pelorin", O_RDWR) = -1 EACCES (Permission denied)', "broken"),
    ("relative to the working folder", 'openat(AT_FDCWD</tmp/home>, "notes.txt", O_WRONLY|O_APPEND) = 4', "broken"),
    ("relative to a folder descriptor", 'openat(5</tmp/run>, "lock", O_RDWR|O_CREAT, 0600) = 6', "allowed"),
    ("out of a folder descriptor by ..", 'openat(5</tmp/run>, "../elsewhere", O_RDWR|O_CREAT, 0600) = 6', "broken"),
    ("a name that only starts like the runtime folder", 'open("/tmp/run-other/x", O_WRONLY) = 3', "broken"),
    ("the runtime folder itself", 'mkdir("/tmp/run", 0700) = -1 EEXIST (File exists)', "allowed"),
    ("openat2 flags", 'openat2(AT_FDCWD, "/tmp/x", {flags=O_RDWR|O_CREAT, mode=0600, resolve=0}, 24) = 3', "broken"),
    ("creat", 'creat("/tmp/x", 0644) = 3', "broken"),
    ("O_TMPFILE", 'openat(AT_FDCWD, "/tmp", O_RDWR|O_TMPFILE, 0600) = 3', "broken"),
    ("quoted comma and quote", 'openat(AT_FDCWD, "/tmp/a,\\"b", O_RDONLY) = 3', "allowed"),
    ("removal", 'unlink("/tmp/home/x") = 0', "broken"),
    ("removal by unlinkat", 'unlinkat(AT_FDCWD</tmp/home>, "x", AT_REMOVEDIR) = 0', "broken"),
    ("renaming", 'rename("/tmp/run/a", "/tmp/b") = 0', "broken"),
    ("renaming inside the runtime folder", 'renameat2(3</tmp/run>, "a", 3</tmp/run>, "b", RENAME_NOREPLACE) = 0', "allowed"),
    ("new folder", 'mkdirat(AT_FDCWD</tmp/home>, ".local", 0700) = 0', "broken"),
    ("time stamps", 'utimensat(AT_FDCWD, "/tmp/x", NULL, 0) = 0', "broken"),
    ("fontconfig's user cache", 'openat(AT_FDCWD, "/tmp/cache/fontconfig/1a-le64.cache-8.TMP-abc", O_RDWR|O_CREAT|O_EXCL|O_CLOEXEC, 0600) = 3', "note"),
    ("fontconfig's system cache", 'rename("/var/cache/fontconfig/x.TMP-1", "/var/cache/fontconfig/x") = 0', "note"),
    ("a reading check of a path", 'access("/tmp/home/.config", W_OK) = -1 ENOENT (No such file or directory)', "allowed"),
    ("internet socket", "socket(AF_INET, SOCK_STREAM|SOCK_CLOEXEC, IPPROTO_TCP) = 3", "broken"),
    ("IPv6 socket", "socket(AF_INET6, SOCK_DGRAM|SOCK_CLOEXEC, IPPROTO_IP) = -1 EAFNOSUPPORT (Address family not supported by protocol)", "broken"),
    ("local socket for X", "socket(AF_UNIX, SOCK_STREAM|SOCK_CLOEXEC, 0) = 3", "allowed"),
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
        for name, line, expected in CASES:
            with self.subTest(name):
                broken, notes = self.check_line(line)
                got = "broken" if broken else "note" if notes else "allowed"
                self.assertEqual(got, expected, line)

    def test_lines_that_are_not_calls_are_ignored(self):
        self.assertEqual(self.check_line("+++ exited with 0 +++"), ([], []))
        self.assertEqual(self.check_line('openat(AT_FDCWD, "/x", O_WRONLY <unfinished ...>'), ([], []))

    def test_arguments_split_at_top_level_commas_only(self):
        self.assertEqual(
            check_trace.split_arguments('3</a,b>, "x,\\"y", {flags=O_RDWR|O_CREAT, mode=0600}, 24'),
            ['3</a,b>', '"x,\\"y"', "{flags=O_RDWR|O_CREAT, mode=0600}", "24"])


if __name__ == "__main__":
    unittest.main()
