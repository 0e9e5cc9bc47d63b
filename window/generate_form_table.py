#!/usr/bin/env python3
"""Writes the window's C++ tables from the window description.

Usage: generate_form_table.py FORM.ui OUTPUT_DIR

resources/form1.ui is the one description of the window. This writes, into
OUTPUT_DIR/window/:
  form_handlers.h  the handlers the description binds to events, and the
                   dispatch that calls them on a window class by name;
  form_roles.h     each control that plays a part by that part (the status
                   line, the entries, the options, the results with their
                   caption, unit and box, the notes with their caption, the
                   buttons, the unit group, the pages);
  form_table.cpp   every control with its kind, parent, geometry, texts,
                   fonts, tab order, handler and accessible name, and
                   whether an entry takes numbers only; and the
                   window's own face, ground colour and frame.
Every property it accepts reaches these tables (Qt reads the description
through uic as well). Anything it cannot express, or does not know, fails
the build with the line of the description where it stands.
"""
import os
import sys
import xml.parsers.expat

KINDS = {
    "pelorin::SizedLabel": "kLabel",
    "QLineEdit": "kEdit",
    "QPushButton": "kButton",
    "QCheckBox": "kCheckBox",
    "pelorin::RadioGroup": "kRadioGroup",
    "pelorin::Bevel": "kBevel",
    "QTabWidget": "kPageControl",
}

COMMON_PROPERTIES = {"geometry", "fontHeight", "accessibleName", "accessibleDescription", "role"}
TAB_BAR_NAMES = ("tabBarAccessibleName", "previousTabButtonAccessibleName",
                 "nextTabButtonAccessibleName")
PROPERTIES = {
    "form": {"geometry", "windowTitle", "font", "fontHeight", "palette", "windowFlags",
             "minimumSize", "maximumSize"},
    "kPage": {"fontHeight", "accessibleName", "role"},
    "kLabel": COMMON_PROPERTIES | {"text", "alignment", "palette", "autoFillBackground",
                                   "captionLabel", "unitLabel", "box", "note"},
    "kEdit": COMMON_PROPERTIES | {"maxLength", "formCreateAlignment", "inputMethodHints"},
    "kButton": COMMON_PROPERTIES | {"text", "default"},
    "kCheckBox": COMMON_PROPERTIES | {"text"},
    "kRadioGroup": COMMON_PROPERTIES | {"title", "items", "columns", "itemIndex"},
    "kBevel": {"geometry"},
    "kPageControl": COMMON_PROPERTIES | {"currentIndex"} | set(TAB_BAR_NAMES),
}
# Properties that no Qt widget has: uic sets them with setProperty, which it
# does only for those marked stdset="0"; for any other it calls a setter.
DYNAMIC_PROPERTIES = {"role", "fontHeight", "captionLabel", "unitLabel", "box",
                      "formCreateAlignment", "note"} | set(TAB_BAR_NAMES)
# The colour role each palette gives: the window's ground, a label's text.
PALETTE_ROLES = {"form": "Window", "kLabel": "WindowText"}
PALETTE_GROUPS = ("active", "inactive", "disabled")
HORIZONTAL_ALIGNMENTS = {"Qt::AlignLeft": "kLeft", "Qt::AlignHCenter": "kCenter",
                         "Qt::AlignRight": "kRight"}
# A label draws its text from its top; an entry centres its line.
VERTICAL_ALIGNMENTS = {"kLabel": "Qt::AlignTop", "kEdit": "Qt::AlignVCenter"}
# The one input-method hint an entry may carry: it takes a number, sign and
# decimal point included, typed with the input method off.
NUMBERS_ONLY_HINT = "Qt::ImhFormattedNumbersOnly"
# Every window frame has a caption with the system menu and a close button;
# the description chooses the rest.
FRAME_FLAGS = ("Qt::Window", "Qt::CustomizeWindowHint", "Qt::WindowTitleHint",
               "Qt::WindowSystemMenuHint", "Qt::WindowCloseButtonHint")
CHOSEN_FLAGS = {"Qt::WindowMinimizeButtonHint": "minimiseButton",
                "Qt::WindowMaximizeButtonHint": "maximiseButton",
                "Qt::WindowStaysOnTopHint": "staysOnTop"}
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
        if (p.attrib.get("stdset") == "0") != (name in DYNAMIC_PROPERTIES):
            marked = "must be" if name in DYNAMIC_PROPERTIES else "must not be"
            fail(p, f"{widget.attrib['name']}'s property {name} {marked} marked stdset=\"0\"")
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


def flags_of(p):
    return [flag.strip() for flag in (child_text(p, "set") or "").split("|") if flag.strip()]


def alignment(props, name, kind, owner):
    """The horizontal alignment; the vertical one is the kind's own."""
    p = props.get(name)
    if p is None:
        return "kLeft"
    flags = flags_of(p)
    horizontal = [HORIZONTAL_ALIGNMENTS[f] for f in flags if f in HORIZONTAL_ALIGNMENTS]
    others = [f for f in flags if f not in HORIZONTAL_ALIGNMENTS]
    if len(horizontal) != 1 or others != [VERTICAL_ALIGNMENTS[kind]]:
        fail(p, f"{owner}'s {name} must be one of {', '.join(HORIZONTAL_ALIGNMENTS)} "
                f"with {VERTICAL_ALIGNMENTS[kind]}")
    return horizontal[0]


def palette_color(props, role, owner):
    """The one colour a palette gives, the same whether the window is active,
    inactive or disabled; None without a palette."""
    p = props.get("palette")
    if p is None:
        return None
    palette = p.find("palette")
    if palette is None:
        fail(p, f"{owner}'s palette holds no <palette>")
    colors = set()
    for group in palette.children:
        if group.tag not in PALETTE_GROUPS:
            fail(group, f"{owner}'s palette has the group {group.tag}")
        for colorrole in group.children:
            if colorrole.attrib.get("role") != role:
                fail(colorrole, f"{owner}'s palette gives the colour role "
                                f"{colorrole.attrib.get('role')}; the window uses only {role}")
            brush = colorrole.find("brush")
            color = brush.find("color") if brush is not None else None
            if (color is None or brush.attrib.get("brushstyle") != "SolidPattern"
                    or color.attrib.get("alpha", "255") != "255"):
                fail(colorrole, f"{owner}'s {role} must be an opaque solid colour")
            r, g, b = (int(child_text(color, k)) for k in ("red", "green", "blue"))
            colors.add((r << 16) | (g << 8) | b)
    groups = [group.tag for group in palette.children]
    if sorted(groups) != sorted(PALETTE_GROUPS) or len(colors) != 1:
        fail(p, f"{owner}'s palette must give {role} one colour in each of "
                f"{', '.join(PALETTE_GROUPS)}")
    return colors.pop()


def numbers_only(props, owner):
    """Whether an entry takes numbers only, typed with the input method off."""
    p = props.get("inputMethodHints")
    if p is None:
        return False
    if flags_of(p) != [NUMBERS_ONLY_HINT]:
        fail(p, f"{owner}'s inputMethodHints must be {NUMBERS_ONLY_HINT}, the one hint the "
                "window knows")
    return True


def chosen_index(widget, props, name, allowed, default, what):
    """The item or page chosen at start."""
    index = number(props, name, default)
    if index not in allowed:
        fail(props.get(name, widget), f"{widget.attrib['name']}'s {name} {index} is none of its "
                                      f"{what}")
    return index


def font_face(props):
    p = props.get("font")
    if p is None:
        return ""
    font = p.find("font")
    for child in font.children if font is not None else []:
        if child.tag != "family":
            fail(child, f"the window's font has <{child.tag}>: its heights are the fontHeight "
                        "properties, and it has no other style")
    face = child_text(font, "family")
    if not face:
        fail(p, "the window's font names no <family>")
    return face


def size_of(p):
    size = p.find("size")
    return tuple(int(child_text(size, k)) for k in ("width", "height"))


def window_frame(props):
    """What the frame offers. Without flags, Qt's own frame: a minimise and a
    maximise button, not on top."""
    frame = {"staysOnTop": False, "minimiseButton": True, "maximiseButton": True}
    p = props.get("windowFlags")
    if p is not None:
        given = flags_of(p)
        for flag in given:
            if flag not in FRAME_FLAGS and flag not in CHOSEN_FLAGS:
                fail(p, f"the window cannot have the flag {flag}")
        missing = [flag for flag in FRAME_FLAGS if flag not in given]
        if missing:
            fail(p, f"the window's flags lack {'|'.join(missing)}: every window has a caption, "
                    "a system menu and a close button")
        frame = {field: flag in given for flag, field in CHOSEN_FLAGS.items()}
    # A fixed size is a least and a greatest size that are both the window's.
    limits = [props.get(name) for name in ("minimumSize", "maximumSize")]
    _, _, width, height = geometry(props)
    for limit in limits:
        if limit is not None and (None in limits or size_of(limit) != (width, height)):
            fail(limit, f"the window's minimumSize and maximumSize must both be its size "
                        f"{width}x{height}, or neither be given")
    frame["fixedSize"] = None not in limits
    return frame


def read_window(form):
    props = properties_of(form, PROPERTIES["form"])
    return {"geometry": geometry(props), "caption": string(props, "windowTitle"),
            "fontHeight": number(props, "fontHeight", -12), "face": font_face(props),
            "ground": palette_color(props, PALETTE_ROLES["form"], "the window"),
            "frame": window_frame(props)}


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
    # A page control always shows one of its pages; a radio group may start
    # with none of its items chosen (-1).
    if kind == "kPageControl":
        pages = len(widget.findall("widget"))
        chosen = chosen_index(widget, props, "currentIndex", range(pages), 0, f"{pages} pages")
    else:
        chosen = chosen_index(widget, props, "itemIndex", range(-1, len(items)), -1,
                              f"{len(items)} items")
    font = number(props, "fontHeight", inherited_font)
    rows.append({
        "name": name, "kind": kind, "parent": parent, "line": widget.line,
        "geometry": geometry(props), "text": caption, "items": items, "font": font,
        "alignment": alignment(props, "formCreateAlignment" if kind == "kEdit" else "alignment",
                               kind, name),
        "maxLength": number(props, "maxLength", 0), "numbersOnly": numbers_only(props, name),
        "isDefault": boolean(props, "default"), "columns": number(props, "columns", 1),
        "itemIndex": chosen, "color": palette_color(props, PALETTE_ROLES.get(kind), name),
        "fills": boolean(props, "autoFillBackground"), "note": boolean(props, "note"),
        "noteElement": props.get("note"),
        "accessibleName": string(props, "accessibleName"),
        "accessibleDescription": string(props, "accessibleDescription"),
        "tabBarNames": [string(props, p) for p in TAB_BAR_NAMES] if kind == "kPageControl" else [],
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
        if row["note"]:
            # Words beside the results: named by a caption, or by their own text.
            if not role or set(row["relations"]) - {"captionLabel"}:
                fail(row["noteElement"],
                     f"note {row['name']} needs a role, and may have a captionLabel alone")
        elif row["relations"] and (len(row["relations"]) != len(RESULT_RELATIONS) or not role):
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
    entries, options, results, notes = [], [], [], []
    for i, row in enumerate(rows):
        if not row["role"]:
            continue
        if row["kind"] == "kEdit":
            entries.append((row["role"], i, row["name"]))
        elif row["kind"] == "kCheckBox":
            options.append((row["role"], i, row["name"]))
        elif row["note"]:
            caption = row["relations"].get("captionLabel")
            notes.append((row["role"], [i, index[caption[0]] if caption else "kNoControl"],
                          row["name"]))
        elif row["relations"]:
            relations = [index[row["relations"][r][0]] for r in RESULT_RELATIONS]
            results.append((row["role"], [i] + relations, row["name"]))
        else:
            out.append(f"inline constexpr ControlIndex k{row['role']} = {i};  // {row['name']}")
    for kind, named in (("Entry", entries), ("Option", options)):
        variable = kind.lower()
        out += ["", f"constexpr ControlIndex ControlOf({kind} {variable}) {{",
                f"  switch ({variable}) {{"]
        for role, i, name in named:
            out += [f"    case {kind}::k{role}:", f"      return {i};  // {name}"]
        out += ["  }", "  return kNoControl;", "}"]
    out += ["",
            "// A result's label, caption, unit and box.",
            "constexpr ResultControls ControlsOf(Result result) {", "  switch (result) {"]
    for role, indices, name in results:
        joined = ", ".join(str(i) for i in indices)
        out += [f"    case Result::k{role}:", f"      return {{{joined}}};  // {name}"]
    out += ["  }", "  return {kNoControl, kNoControl, kNoControl, kNoControl};", "}", "",
            "// A note's label and caption (kNoControl where its own text names it).",
            "constexpr NoteControls ControlsOf(Note note) {", "  switch (note) {"]
    for role, indices, name in notes:
        joined = ", ".join(str(i) for i in indices)
        out += [f"    case Note::k{role}:", f"      return {{{joined}}};  // {name}"]
    out += ["  }", "  return {kNoControl, kNoControl};", "}", ""]
    for row in rows:
        if row["role"] and row["items"]:
            items = ", ".join(cpp_string(s) for s in row["items"])
            out += [f"// {row['name']}'s items.",
                    f"inline constexpr std::array<std::string_view, {len(row['items'])}> "
                    f"k{row['role']}Items = {{{items}}};", ""]
    out += ["inline constexpr std::array kEntries = {"
            + ", ".join(f"Entry::k{role}" for role, _, _ in entries) + "};",
            "inline constexpr std::array kOptions = {"
            + ", ".join(f"Option::k{role}" for role, _, _ in options) + "};",
            "inline constexpr std::array kResults = {"
            + ", ".join(f"Result::k{role}" for role, _, _ in results) + "};",
            "inline constexpr std::array kNotes = {"
            + ", ".join(f"Note::k{role}" for role, _, _ in notes) + "};", "",
            "}  // namespace pelorin::form"]
    return out


def items_name(row):
    return f"form::k{row['role']}Items" if row["role"] else f"k{row['name']}Items"


def table_source(root, form, window, rows, bound, tab_order):
    index = {row["name"]: i for i, row in enumerate(rows)}
    out = HEADER + ['#include "window/form_description.h"', '#include "window/form_roles.h"', "",
                    "namespace pelorin {", "namespace {", ""]
    for row in rows:
        if row["items"] and not row["role"]:
            items = ", ".join(cpp_string(s) for s in row["items"])
            out += [f"constexpr std::string_view k{row['name']}Items[] = {{{items}}};", ""]
    out += ["constexpr ControlDescription kControls[] = {"]
    for row in rows:
        x, y, w, h = row["geometry"]
        items = items_name(row) if row["items"] else "{}"
        color = "kDefaultTextColor" if row["color"] is None else f"0x{row['color']:06X}"
        tab = tab_order.index(row["name"]) if row["name"] in tab_order else -1
        handler = f"Handler::k{bound[row['name']]}" if row["name"] in bound else "Handler::kNone"
        parent = index[row["parent"]] if row["parent"] else "kNoControl"
        out.append(
            f"    {{{cpp_string(row['name'])}, WidgetKind::{row['kind']}, {parent}, "
            f"{{{x}, {y}, {w}, {h}}}, {cpp_string(row['text'])}, {items}, {row['font']}, "
            f"TextAlignment::{row['alignment']}, {row['maxLength']}, "
            f"{'true' if row['numbersOnly'] else 'false'}, {tab}, "
            f"{'true' if row['isDefault'] else 'false'}, {row['columns']}, {row['itemIndex']}, "
            f"{handler}, {color}, {'true' if row['fills'] else 'false'}, "
            f"{cpp_string(row['accessibleName'])}, {cpp_string(row['accessibleDescription'])}, "
            f"{{{', '.join(cpp_string(s) for s in row['tabBarNames'])}}}}},")
    fx, fy, fw, fh = window["geometry"]
    flags = ", ".join("true" if window["frame"][f] else "false"
                      for f in ("staysOnTop", "minimiseButton", "maximiseButton", "fixedSize"))
    ground = window["ground"]
    out += ["};", "", "}  // namespace", "",
            f"const FormDescription kForm1 = {{{cpp_string(form.attrib['name'])}, "
            f"{cpp_string(child_text(root, 'class'))}, {cpp_string(window['caption'])}, "
            f"{{{fx}, {fy}, {fw}, {fh}}}, {window['fontHeight']}, kControls}};",
            f"const FormWindow kForm1Window = {{{cpp_string(window['face'])}, "
            f"{'kDefaultGroundColor' if ground is None else f'0x{ground:06X}'}, {flags}}};",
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
    window = read_window(form)
    rows = []
    for child in form.findall("widget"):
        collect(child, "", None, window["fontHeight"], rows)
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
    write(os.path.join(out_dir, "form_table.cpp"), table_source(root, form, window, rows, bound,
                                                                   tab_order))


if __name__ == "__main__":
    main()
