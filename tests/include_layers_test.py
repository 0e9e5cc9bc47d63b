#!/usr/bin/python3
"""The source tree's layers, as its #include lines show them: numbers/ below
pages/, pages/ below window/, and the two front ends on top, neither
reaching into the other. A layer that includes one above it fails, with the
file and line.

    include_layers_test.py SOURCE_DIR
"""
import pathlib
import re
import sys

# What each folder may include from the project, besides itself.
ALLOWED = {
    "numbers": set(),
    "pages": {"numbers"},
    "window": {"numbers", "pages"},
    "shell/qt": {"numbers", "pages", "window"},
    "shell/win32": {"numbers", "pages", "window"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    for layer in sorted(ALLOWED, key=len, reverse=True):
        if path == layer or path.startswith(layer + "/"):
            return layer
    return None


def main():
    root = pathlib.Path(sys.argv[1])
    faults = []
    checked = 0
    for layer, allowed in ALLOWED.items():
        for source in sorted((root / layer).glob("*.[ch]*")):
            checked += 1
            for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = layer_of(match.group(1))
                if target is not None and target != layer and target not in allowed:
                    faults.append(f"{source.relative_to(root)}:{number}: {layer} includes "
                                  f"{match.group(1)}, from {target}")
    for fault in faults:
        print(fault)
    print(f"{checked} files checked, {len(faults)} includes against the layers")
    return 1 if faults or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
