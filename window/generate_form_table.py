#!/usr/bin/env python3
"""Writes the window's C++ tables from the window description.

Usage: generate_form_table.py FORM.ui OUTPUT_DIR

resources/form1.ui is the one description of the window. This writes, into
OUTPUT_DIR/window/:
  form_handlers.h  the handlers the description binds to events, and the
                   dispatch that calls them on a window class by name;
  form_roles.h     each control that plays a part by that part (the status
                   line, the entries, the results with their caption, unit
                   and box, the buttons, the unit group, the pages);
  form_table.cpp   every control with its kind, parent, geometry, texts,
                   fonts, tab order, handler and accessible name.
Anything it cannot express, or does not know, fails the build with the line
of the description where it stands.
"""
import os
import sys
import xml.parsers.expat

KINDS = {
    "pelorin::SizedLabel": "kLabel",
    "QLineEdit": "kEdit",
    "QPushButton": "kButton",
    "pelorin::RadioGroup": "kRadioGroup",
    "pelorin::Bevel": "kBevel",
    "QTabWidget": "kPageControl",
}

COMMON_PROPERTIES = {"geometry", "fontHeight", "accessibleName", "accessibleDescription", "role"}
PROPERTIES = {
    "form": {"geometry", "windowTitle", "font", "fontHeight", "palette"},
    "kPage": {"fontHeight", "accessibleName", "role"},
    "kLabel": COMMON_PROPERTIES | {"text", "alignment", "palette", "autoFillBackground",
                                   "captionLabel", "unitLabel", "box"},
    "kEdit": COMMON_PROPERTIES | {"maxLength"},
    "kButton": COMMON_PROPERTIES | {"text", "default"},
    "kRadioGroup": COMMON_PROPERTIES | {"title", "items", "columns", "itemIndex"},
    "kBevel": {"geometry"},
    "kPageControl": COMMON_PROPERTIES | {"currentIndex"},
}
# The events a control can raise, by the signal the description names.
SIGNALS = {"kButton": "clicked()", "kRadioGroup": "Click()"}
RESULT_RELATIONS = ("captionLabel", "unitLabel", "box")

source = "form.ui"


class Element:
    def __init__(self, tag, attrib, line):
        self.tag, self.attrib, self.line = tag, attrib, line
        self.children, self.text = [], ""

    def find(self, tag, **attrib):
        for child in self.children:
            if child.tag == tag and all(child.attrib.get(k) == v for k, v in attrib.items()):
                return child
        return None

    def findall(self, tag):
        return [child for child in self.children if child.tag == tag]


def fail(element, message):
    line = element.line if element is not None else 1
    sys.exit(f"{source}:{line}: {message}")


def parse(path):
    """The description as a tree whose elements know their line."""
    parser = xml.parsers.expat.ParserCreate()
    stack = [Element("document", {}, 1)]

    def start(tag, attrib):
        element = Element(tag, attrib, parser.CurrentLineNumber)
        stack[-1].children.append(element)
        stack.append(element)

    def end(_tag):
        stack.pop()

    def data(text):
        stack[-1].text += text

    parser.StartElementHandler, parser.EndElementHandler = start, end
    parser.CharacterDataHandler = data
    with open(path, "rb") as f:
        try:
            parser.ParseFile(f)
        except xml.parsers.expat.ExpatError as error:
            sys.exit(f"{source}:{error.lineno}: {error}")
    return stack[0].children[0]


def child_text(element, *path):
    for tag in path:
        element = element.find(tag) if element is not None else None
    if element is None:
        return None
    return element.text.strip()


def properties_of(widget, allowed):
    found = {}
    for p in widget.findall("property"):
        name = p.attrib["name"]
        if name not in allowed:
            fail(p, f"{widget.attrib['name']} has the property {name}, which the window cannot use")
        found[name] = p
    return found


def number(props, name, default):
    p = props.get(name)
    return default if p is None else int(child_text(p, "number"))


def string(props, name):
    p = props.get(name)
    value = child_text(p, "string") if p is not None else None
    return value or ""


def boolean(props, name):
    p = props.get(name)
    return p is not None and child_text(p, "bool") == "true"


def geometry(props):
    p = props.get("geometry")
    if p is None:
        return (0, 0, 0, 0)
    rect = p.find("rect")
    return tuple(int(child_text(rect, k)) for k in ("x", "y", "width", "height"))


def alignment(props):
    flags = child_text(props["alignment"], "set") if "alignment" in props else ""
    if "AlignRight" in flags:
        return "kRight"
    if "AlignHCenter" in flags or "AlignCenter" in flags:
        return "kCenter"
    return "kLeft"


def text_color(props):
    p = props.get("palette")
    if p is None:
        return None
    role = p.find("palette")
    role = role.find("active") if role is not None else None
    role = role.find("colorrole", role="WindowText") if role is not None else None
    if role is None:
        return None
    color = role.find("brush").find("color")
    r, g, b = (int(child_text(color, k)) for k in ("red", "green", "blue"))
    return (r << 16) | (g << 8) | b


def collect(widget, parent, parent_kind, inherited_font, rows):
    name = widget.attrib["name"]
    cls = widget.attrib["class"]
    if parent_kind == "kPageControl":
        if cls != "QWidget":
            fail(widget, f"page {name} is a {cls}, not a QWidget")
        kind = "kPage"
        for attribute in widget.findall("attribute"):
            if attribute.attrib["name"] != "title":
                fail(attribute, f"page {name} has the attribute {attribute.attrib['name']}")
        caption = child_text(widget.find("attribute", name="title"), "string") or ""
    else:
        kind = KINDS.get(cls)
        if kind is None:
            fail(widget, f"{name} has the class {cls}, which the window cannot build")
        if widget.findall("attribute"):
            fail(widget.findall("attribute")[0], f"{name} has an attribute the window cannot use")
    props = properties_of(widget, PROPERTIES[kind])
    if kind != "kPage":
        caption = string(props, "title" if kind == "kRadioGroup" else "text")
    items = []
    if "items" in props:
        items = [s.text for s in props["items"].find("stringlist").findall("string")]
    font = number(props, "fontHeight", inherited_font)
    rows.append({
        "name": name, "kind": kind, "parent": parent, "line": widget.line,
        "geometry": geometry(props), "text": caption, "items": items, "font": font,
        "alignment": alignment(props), "maxLength": number(props, "maxLength", 0),
        "isDefault": boolean(props, "default"), "columns": number(props, "columns", 1),
        "itemIndex": number(props, "itemIndex", -1), "color": text_color(props),
        "fills": boolean(props, "autoFillBackground"),
        "accessibleName": string(props, "accessibleName"),
        "accessibleDescription": string(props, "accessibleDescription"),
        "role": string(props, "role"), "roleElement": props.get("role"),
        "relations": {r: (string(props, r), props.get(r)) for r in RESULT_RELATIONS if r in props},
    })
    for child in widget.findall("widget"):
        collect(child, name, kind, font, rows)


def cpp_string(s):
    out = []
    for ch in s:
        if ch in '"\\':
            out.append("\\" + ch)
        elif ord(ch) < 0x20:
            out.append(f"\\x{ord(ch):02x}")
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def read_handlers(root, form_name, rows):
    """The declared slots, and each sender's bound slot."""
    slots_element = root.find("slots")
    slots = []
    for slot in slots_element.findall("slot") if slots_element is not None else []:
        slots.append(slot.text.strip().removesuffix("()"))
    by_name = {row["name"]: row for row in rows}
    bound = {}
    connections = root.find("connections")
    for connection in connections.findall("connection") if connections is not None else []:
        sender = child_text(connection, "sender")
        signal = child_text(connection, "signal")
        receiver = child_text(connection, "receiver")
        slot = child_text(connection, "slot").removesuffix("()")
        if sender not in by_name:
            fail(connection, f"the connection's sender {sender} names no control")
        if receiver != form_name:
            fail(connection, f"the connection's receiver {receiver} is not the window {form_name}")
        if slot not in slots:
            fail(connection, f"the handler {slot} is not declared in <slots>")
        if SIGNALS.get(by_name[sender]["kind"]) != signal:
            fail(connection, f"{sender} raises no event {signal}")
        bound[sender] = slot
    return slots, bound


def check_roles(rows):
    by_name = {row["name"]: row for row in rows}
    seen = {}
    for row in rows:
        role = row["role"]
        if role:
            if role in seen:
                fail(row["roleElement"], f"the role {role} is given to {seen[role]} already")
            seen[role] = row["name"]
        for relation, (target, element) in row["relations"].items():
            if target not in by_name:
                fail(element, f"{row['name']}'s {relation} {target} names no control")
            want = "kBevel" if relation == "box" else "kLabel"
            if by_name[target]["kind"] != want:
                fail(element, f"{row['name']}'s {relation} {target} is not a {want[1:].lower()}")
        if row["relations"] and (len(row["relations"]) != len(RESULT_RELATIONS) or not role):
            fail(row["roleElement"] or widget_line(row),
                 f"result {row['name']} needs a role, a captionLabel, a unitLabel and a box")


def widget_line(row):
    return Element("widget", {}, row["line"])


HEADER = ["// Generated from the window description by generate_form_table.py.",
          "// Do not edit: change resources/form1.ui instead."]


def handlers_header(slots):
    out = HEADER + ["#pragma once", "", "namespace pelorin {", "",
                    "// The handlers the window description binds to events.",
                    "enum class Handler { kNone, " + ", ".join(f"k{s}" for s in slots) + " };", "",
                    "// Runs a handler on the window class that has it: a window class",
                    "// without a handler the description binds does not compile.",
                    "template <typename Form>",
                    "void RunHandler(Handler handler, Form& form) {",
                    "  switch (handler) {",
                    "    case Handler::kNone:",
                    "      return;"]
    for slot in slots:
        out += [f"    case Handler::k{slot}:", f"      form.{slot}();", "      return;"]
    out += ["  }", "}", "", "}  // namespace pelorin"]
    return out


def roles_header(rows):
    index = {row["name"]: i for i, row in enumerate(rows)}
    out = HEADER + ["#pragma once", "", "#include <array>", "", '#include "pages/page_controls.h"',
                    '#include "window/form_description.h"', "", "namespace pelorin::form {", ""]
    entries, results = [], []
    for i, row in enumerate(rows):
        if not row["role"]:
            continue
        if row["kind"] == "kEdit":
            entries.append((row["role"], i, row["name"]))
        elif row["relations"]:
            relations = [index[row["relations"][r][0]] for r in RESULT_RELATIONS]
            results.append((row["role"], [i] + relations, row["name"]))
        else:
            out.append(f"inline constexpr ControlIndex k{row['role']} = {i};  // {row['name']}")
    out += ["", "constexpr ControlIndex ControlOf(Entry entry) {", "  switch (entry) {"]
    for role, i, name in entries:
        out += [f"    case Entry::k{role}:", f"      return {i};  // {name}"]
    out += ["  }", "  return kNoControl;", "}", "",
            "// A result's label, caption, unit and box.",
            "constexpr ResultControls ControlsOf(Result result) {", "  switch (result) {"]
    for role, indices, name in results:
        joined = ", ".join(str(i) for i in indices)
        out += [f"    case Result::k{role}:", f"      return {{{joined}}};  // {name}"]
    out += ["  }", "  return {kNoControl, kNoControl, kNoControl, kNoControl};", "}", "",
            "inline constexpr std::array kEntries = {"
            + ", ".join(f"Entry::k{role}" for role, _, _ in entries) + "};",
            "inline constexpr std::array kResults = {"
            + ", ".join(f"Result::k{role}" for role, _, _ in results) + "};", "",
            "}  // namespace pelorin::form"]
    return out


def table_source(root, form, rows, bound, tab_order):
    index = {row["name"]: i for i, row in enumerate(rows)}
    out = HEADER + ['#include "window/form_description.h"', "", "namespace pelorin {",
                    "namespace {", ""]
    for row in rows:
        if row["items"]:
            items = ", ".join(cpp_string(s) for s in row["items"])
            out.append(f"constexpr std::string_view k{row['name']}Items[] = {{{items}}};")
    out += ["", "constexpr ControlDescription kControls[] = {"]
    for row in rows:
        x, y, w, h = row["geometry"]
        items = f"k{row['name']}Items" if row["items"] else "{}"
        color = "kDefaultTextColor" if row["color"] is None else f"0x{row['color']:06X}"
        tab = tab_order.index(row["name"]) if row["name"] in tab_order else -1
        handler = f"Handler::k{bound[row['name']]}" if row["name"] in bound else "Handler::kNone"
        parent = index[row["parent"]] if row["parent"] else "kNoControl"
        out.append(
            f"    {{{cpp_string(row['name'])}, WidgetKind::{row['kind']}, {parent}, "
            f"{{{x}, {y}, {w}, {h}}}, {cpp_string(row['text'])}, {items}, {row['font']}, "
            f"TextAlignment::{row['alignment']}, {row['maxLength']}, {tab}, "
            f"{'true' if row['isDefault'] else 'false'}, {row['columns']}, {row['itemIndex']}, "
            f"{handler}, {color}, {'true' if row['fills'] else 'false'}, "
            f"{cpp_string(row['accessibleName'])}, {cpp_string(row['accessibleDescription'])}}},")
    props = properties_of(form, PROPERTIES["form"])
    fx, fy, fw, fh = geometry(props)
    out += ["};", "", "}  // namespace", "",
            f"const FormDescription kForm1 = {{{cpp_string(form.attrib['name'])}, "
            f"{cpp_string(child_text(root, 'class'))}, {cpp_string(string(props, 'windowTitle'))}, "
            f"{{{fx}, {fy}, {fw}, {fh}}}, {number(props, 'fontHeight', -12)}, kControls}};",
            "", "}  // namespace pelorin"]
    return out


def write(path, lines):
    # Written only when changed, so that an edit elsewhere in the description
    # does not rebuild everything that includes an unchanged header.
    text = "\n".join(lines) + "\n"
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    global source
    if len(sys.argv) != 3:
        sys.exit("usage: generate_form_table.py FORM.ui OUTPUT_DIR")
    source = sys.argv[1]
    root = parse(source)
    form = root.find("widget")
    if form is None or form.attrib.get("class") != "QWidget":
        fail(form or root, "the description holds no window (a QWidget at the top)")
    props = properties_of(form, PROPERTIES["form"])
    rows = []
    for child in form.findall("widget"):
        collect(child, "", None, number(props, "fontHeight", -12), rows)
    names = {row["name"] for row in rows}
    tabstops = root.find("tabstops")
    tab_order = []
    for stop in tabstops.findall("tabstop") if tabstops is not None else []:
        if stop.text.strip() not in names:
            fail(stop, f"the tab stop {stop.text.strip()} names no control")
        tab_order.append(stop.text.strip())
    slots, bound = read_handlers(root, form.attrib["name"], rows)
    check_roles(rows)

    out_dir = os.path.join(sys.argv[2], "window")
    os.makedirs(out_dir, exist_ok=True)
    write(os.path.join(out_dir, "form_handlers.h"), handlers_header(slots))
    write(os.path.join(out_dir, "form_roles.h"), roles_header(rows))
    write(os.path.join(out_dir, "form_table.cpp"), table_source(root, form, rows, bound, tab_order))


if __name__ == "__main__":
    main()
