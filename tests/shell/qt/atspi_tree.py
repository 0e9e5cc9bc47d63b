"""The program's window as assistive technology reads it through AT-SPI:
its application object found by process, its tree walked, its controls
found by name and role, and each result read by its caption.

Imported by the screen-reader test here and by the package's autopkgtest
(debian/tests/window_calculation.py), which runs from the source tree
against the installed program."""
import time

import pyatspi
from gi.repository import GLib


def walk(node):
    """The node and everything under it, depth first."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_application(pid, bound_s):
    """The application object of the process pid, once its window is in
    the tree; None when it is not there within bound_s seconds."""
    deadline = time.monotonic() + bound_s
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except GLib.Error:
                pass  # an application that went away while being asked
        if time.monotonic() > deadline:
            return None
        time.sleep(0.1)


def find(app, name, role):
    for node in walk(app):
        if node.name == name and node.getRole() == role:
            return node
    raise AssertionError(f"no {role} named {name}")


def labelled_by(node):
    """The names of the objects that label node."""
    return [relation.getTarget(0).name for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]


def shown_text(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def result(app, caption):
    """The result that its caption labels."""
    for node in walk(app):
        if caption in labelled_by(node):
            return node
    raise AssertionError(f"no result labelled {caption}")
