"""Checks an strace trace of one run of the program: it ended with exit code
0, changed no file outside the folders it may use, and opened no internet
socket.

Changing a file is any attempt, whether it succeeded or not, to open one for
writing (O_WRONLY, O_RDWR, O_CREAT, O_TRUNC, O_TMPFILE, creat) or to create,
remove, rename, link, truncate or re-stamp one. Such calls are allowed inside
the --allowed folders (the private runtime folder). Inside the fontconfig
cache folders (the --cache folder's "fontconfig" and /var/cache/fontconfig)
they are reported but allowed: fontconfig, not the program, rewrites its
cache there when the cache is older than the fonts.

Reads the per-thread files of `strace -ff -y` (file calls, socket calls).
Standard library only.
"""

import argparse
import codecs
import os
import re
import sys

# For each call that changes a file: the positions of its path arguments,
# each with the position of the directory descriptor it is relative to (None
# for the working folder). Calls that take a path only to read are absent.
CHANGING_CALLS = {
    "creat": [(0, None)],
    "mkdir": [(0, None)], "mkdirat": [(1, 0)],
    "rmdir": [(0, None)],
    "unlink": [(0, None)], "unlinkat": [(1, 0)],
    "rename": [(0, None), (1, None)],
    "renameat": [(1, 0), (3, 2)], "renameat2": [(1, 0), (3, 2)],
    "link": [(1, None)], "linkat": [(3, 2)],
    "symlink": [(1, None)], "symlinkat": [(2, 1)],
    "mknod": [(0, None)], "mknodat": [(1, 0)],
    "truncate": [(0, None)],
    "chmod": [(0, None)], "fchmodat": [(1, 0)],
    "chown": [(0, None)], "lchown": [(0, None)], "fchownat": [(1, 0)],
    "utime": [(0, None)], "utimes": [(0, None)], "utimensat": [(1, 0)],
    "futimesat": [(1, 0)],
    "setxattr": [(0, None)], "lsetxattr": [(0, None)],
    "removexattr": [(0, None)], "lremovexattr": [(0, None)],
}
# Calls that open a path: where the path and the flags are.
OPENING_CALLS = {"open": (0, None, 1), "openat": (1, 0, 2), "openat2": (1, 0, 2)}
WRITING_FLAGS = re.compile(r"\b(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_TMPFILE)\b")
INTERNET_FAMILIES = {"AF_INET", "AF_INET6", "AF_PACKET"}

# A whole call, or one that strace shows unfinished (the thread was stopped
# inside it); the path and flags come first either way.
CALL = re.compile(r"^(\w+)\((.*)(?:\)\s+=\s+(.*?)| <unfinished \.\.\.>)$")


def annotation_end(text, i):
    """Where the path that `-y` shows after a descriptor (3</a/b>), starting
    at text[i] == "<", ends: the first ">" that ends an argument."""
    j = text.find(">", i)
    while j >= 0 and j + 1 < len(text) and text[j + 1] not in ",)]} ":
        j = text.find(">", j + 1)
    return j if j >= 0 else len(text) - 1


def split_arguments(text):
    """Splits strace's argument list at top-level commas, leaving quoted
    strings, descriptor paths and bracketed structures whole."""
    arguments, depth, quoted, start, i = [], 0, False, 0, 0
    while i < len(text):
        c = text[i]
        if c == "<" and not quoted:
            i = annotation_end(text, i)
        elif quoted:
            if c == "\\":
                i += 1
            elif c == '"':
                quoted = False
        elif c == '"':
            quoted = True
        elif c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            arguments.append(text[start:i].strip())
            start = i + 1
        i += 1
    arguments.append(text[start:].strip())
    return arguments


def unquote(argument):
    """The path in a quoted strace string ("/a/b" or "/a/b"... when cut)."""
    match = re.match(r'^"((?:[^"\\]|\\.)*)"', argument)
    if not match:
        return None
    return codecs.escape_decode(match.group(1).encode())[0].decode("utf-8", "replace")


def descriptor_folder(argument, cwd):
    """The folder a directory descriptor names, as `-y` shows it (3</path>,
    AT_FDCWD</path>); the working folder where it shows none."""
    match = re.match(r"^(?:\d+|AT_FDCWD)<(.*)>$", argument)
    return match.group(1) if match else cwd


def resolve(arguments, path_index, folder_index, cwd):
    path = unquote(arguments[path_index]) if path_index < len(arguments) else None
    if path is None:
        return None
    folder = cwd if folder_index is None else descriptor_folder(arguments[folder_index], cwd)
    return os.path.normpath(os.path.join(folder, path))


def changed_paths(name, arguments, cwd):
    """The paths a call would change; empty for calls that change none."""
    if name in CHANGING_CALLS:
        places = CHANGING_CALLS[name]
    elif name in OPENING_CALLS:
        path_index, folder_index, flags_index = OPENING_CALLS[name]
        flags = arguments[flags_index] if flags_index < len(arguments) else ""
        places = [(path_index, folder_index)] if WRITING_FLAGS.search(flags) else []
    else:
        return []
    return [p for p in (resolve(arguments, i, f, cwd) for i, f in places) if p]


def inside(path, folders):
    return any(path == folder or path.startswith(folder.rstrip("/") + "/") for folder in folders)


def check(trace_files, allowed, fontconfig_caches, cwd):
    """Returns the broken rules and the notes, as lines."""
    broken, notes = [], []
    for trace_file in trace_files:
        with open(trace_file, encoding="utf-8", errors="replace") as lines:
            for line in lines:
                match = CALL.match(line.strip())
                if not match:
                    continue
                name, arguments = match.group(1), split_arguments(match.group(2))
                call = f"{name}({match.group(2)}) = {match.group(3) or '?'}"
                if name == "socket" and arguments[0] in INTERNET_FAMILIES:
                    broken.append(f"internet socket: {call}")
                for path in changed_paths(name, arguments, cwd):
                    if inside(path, allowed):
                        continue
                    if inside(path, fontconfig_caches):
                        notes.append(f"fontconfig cache: {call}")
                    else:
                        broken.append(f"file change outside {', '.join(allowed)}: {call}")
    return broken, notes


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--exit-code", type=int, required=True)
    parser.add_argument("--allowed", action="append", default=[], required=True)
    parser.add_argument("--cache", required=True, help="the XDG cache folder the run was given")
    parser.add_argument("--cwd", required=True, help="the program's working folder")
    parser.add_argument("traces", nargs="+")
    options = parser.parse_args()

    caches = [os.path.join(options.cache, "fontconfig"), "/var/cache/fontconfig"]
    broken, notes = check(options.traces, options.allowed, caches, options.cwd)
    if options.exit_code != 0:
        broken.append(f"exit code {options.exit_code}, not 0")
    for note in notes:
        print(f"note: {note}")
    for rule in broken:
        print(f"BROKEN: {rule}", file=sys.stderr)
    calls = sum(1 for trace_file in options.traces for _ in open(trace_file, errors="replace"))
    print(f"{len(options.traces)} threads, {calls} calls traced; "
          f"{len(broken)} broken, {len(notes)} fontconfig cache changes")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
