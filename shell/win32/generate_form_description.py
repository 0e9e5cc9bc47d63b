#!/usr/bin/env python3
"""Writes the C++ table of the window's controls from the window description.

Usage: generate_form_description.py FORM.ui OUTPUT.cpp

The .ui file stays the one source of the layout; this turns it into the
ControlDescription table (shell/win32/form_description.h) that the Win32
window is built from. Anything the table cannot express fails the build.
"""
import sys
import xml.etree.ElementTree as ET

KINDS = {
    "pelorin::SizedLabel": "kLabel",
    "QLabel": "kLabel",
    "QLineEdit": "kEdit",
    "QPushButton": "kButton",
    "pelorin::RadioGroup": "kRadioGroup",
    "pelorin::Bevel": "kBevel",
    "QTabWidget": "kPageControl",
}


def fail(message):
    sys.exit("generate_form_description: " + message)


def prop(widget, name):
    return widget.find(f"./property[@name='{name}']")


def number(widget, name, default):
    p = prop(widget, name)
    return default if p is None else int(p.find("number").text)


def text(widget, name):
    p = prop(widget, name)
    if p is None:
        return ""
    s = p.find("string")
    return s.text or "" if s is not None else ""


def geometry(widget):
    p = prop(widget, "geometry")
    if p is None:
        return None
    rect = p.find("rect")
    return tuple(int(rect.find(k).text) for k in ("x", "y", "width", "height"))


def alignment(widget):
    p = prop(widget, "alignment")
    flags = p.find("set").text if p is not None else ""
    if "AlignRight" in flags:
        return "kRight"
    if "AlignHCenter" in flags or "AlignCenter" in flags:
        return "kCenter"
    return "kLeft"


def text_color(widget):
    p = prop(widget, "palette")
    if p is None:
        return None
    role = p.find("./palette/active/colorrole[@role='WindowText']")
    if role is None:
        return None
    color = role.find("./brush/color")
    r, g, b = (int(color.find(k).text) for k in ("red", "green", "blue"))
    return (r << 16) | (g << 8) | b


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


def collect(widget, parent_name, parent_kind, inherited_font, rows):
    name = widget.get("name")
    cls = widget.get("class")
    if parent_kind == "kPageControl":
        if cls != "QWidget":
            fail(f"page {name} is a {cls}, not a QWidget")
        kind = "kPage"
        title = widget.find("./attribute[@name='title']/string")
        caption = title.text if title is not None else ""
    else:
        kind = KINDS.get(cls)
        if kind is None:
            fail(f"control {name} has the class {cls}, which the Win32 window cannot build")
        caption = text(widget, "title") if kind == "kRadioGroup" else text(widget, "text")
    font = number(widget, "fontHeight", inherited_font)
    items = []
    items_prop = prop(widget, "items")
    if items_prop is not None:
        items = [s.text or "" for s in items_prop.find("stringlist").findall("string")]
    default_prop = prop(widget, "default")
    rows.append({
        "name": name,
        "kind": kind,
        "parent": parent_name,
        "geometry": geometry(widget) or (0, 0, 0, 0),
        "text": caption,
        "items": items,
        "font": font,
        "alignment": alignment(widget),
        "maxLength": number(widget, "maxLength", 0),
        "isDefault": default_prop is not None and default_prop.find("bool").text == "true",
        "columns": number(widget, "columns", 1),
        "itemIndex": number(widget, "itemIndex", -1),
        "color": text_color(widget),
        "fills": prop(widget, "autoFillBackground") is not None
        and prop(widget, "autoFillBackground").find("bool").text == "true",
    })
    for child in widget.findall("./widget"):
        collect(child, name, kind, font, rows)


def main():
    if len(sys.argv) != 3:
        fail("usage: generate_form_description.py FORM.ui OUTPUT.cpp")
    root = ET.parse(sys.argv[1]).getroot()
    form = root.find("./widget")
    form_name = form.get("name")
    form_font = number(form, "fontHeight", -12)
    rows = []
    for child in form.findall("./widget"):
        collect(child, "", None, form_font, rows)
    names = {row["name"] for row in rows}

    tab_order = [t.text for t in root.findall("./tabstops/tabstop")]
    for stop in tab_order:
        if stop not in names:
            fail(f"tab stop {stop} names no control")
    handlers = {}
    for connection in root.findall("./connections/connection"):
        sender = connection.find("sender").text
        receiver = connection.find("receiver").text
        slot = connection.find("slot").text.removesuffix("()")
        signal = connection.find("signal").text
        if sender not in names or receiver != form_name:
            fail(f"connection {sender} -> {receiver}.{slot} cannot be bound")
        if signal not in ("clicked()", "Click()"):
            fail(f"signal {signal} of {sender} has no Win32 counterpart")
        handlers[sender] = slot

    out = [
        "// Generated from the window description by generate_form_description.py.",
        "// Do not edit: change resources/form1.ui instead.",
        '#include "shell/win32/form_description.h"',
        "",
        "namespace pelorin::win32 {",
        "namespace {",
        "",
    ]
    for row in rows:
        if row["items"]:
            items = ", ".join(cpp_string(s) for s in row["items"])
            out.append(f"constexpr std::string_view k{row['name']}Items[] = {{{items}}};")
    out.append("")
    out.append(f"constexpr ControlDescription kControls[] = {{")
    for row in rows:
        x, y, w, h = row["geometry"]
        items = f"k{row['name']}Items" if row["items"] else "{}"
        color = "kDefaultTextColor" if row["color"] is None else f"0x{row['color']:06X}"
        tab = tab_order.index(row["name"]) if row["name"] in tab_order else -1
        out.append(
            f"    {{{cpp_string(row['name'])}, WidgetKind::{row['kind']}, "
            f"{cpp_string(row['parent'])}, {{{x}, {y}, {w}, {h}}}, {cpp_string(row['text'])}, "
            f"{items}, {row['font']}, TextAlignment::{row['alignment']}, {row['maxLength']}, "
            f"{tab}, {'true' if row['isDefault'] else 'false'}, {row['columns']}, "
            f"{row['itemIndex']}, {cpp_string(handlers.get(row['name'], ''))}, {color}, "
            f"{'true' if row['fills'] else 'false'}}},")
    out.append("};")
    out.append("")
    out.append("}  // namespace")
    out.append("")
    fx, fy, fw, fh = geometry(form)
    out.append(
        f"const FormDescription kForm1 = {{{cpp_string(form_name)}, "
        f"{cpp_string(root.find('class').text)}, {cpp_string(text(form, 'windowTitle'))}, "
        f"{{{fx}, {fy}, {fw}, {fh}}}, {form_font}, kControls}};")
    out.append("")
    out.append("}  // namespace pelorin::win32")
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
