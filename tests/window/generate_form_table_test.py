#!/usr/bin/python3
"""The window-table generator: what it writes, and what it refuses, with the
line of the description where the fault stands.

    generate_form_table_test.py GENERATOR FORM.ui
"""
import contextlib
import importlib.util
import os
import subprocess
import sys
import tempfile
import types
import unittest

GENERATOR, FORM = sys.argv[1], sys.argv[2]

# A window with one page holding an entry, a result in its box, a button and
# the status line: the least the generator writes every table from.
SMALL = """<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
  <class>TForm1</class>
  <widget class="QWidget" name="Form1">
    <property name="geometry"><rect><x>1</x><y>2</y><width>30</width><height>40</height></rect></property>
    <property name="windowTitle"><string>Pelorin</string></property>
    <widget class="pelorin::SizedLabel" name="Label20">
      <property name="role" stdset="0"><string>StatusLine</string></property>
    </widget>
    <widget class="QTabWidget" name="PageControl1">
      <widget class="QWidget" name="TabSheet1">
        <attribute name="title"><string>Page</string></attribute>
        <widget class="QLineEdit" name="Edit1">
          <property name="role" stdset="0"><string>BuyingPower</string></property>
          <property name="maxLength"><number>13</number></property>
        </widget>
        <widget class="pelorin::Bevel" name="Bevel6"/>
        <widget class="pelorin::SizedLabel" name="Label3"/>
        <widget class="pelorin::SizedLabel" name="Label5"/>
        <widget class="pelorin::SizedLabel" name="Label4">
          <property name="role" stdset="0"><string>TradableShares</string></property>
          <property name="captionLabel" stdset="0"><string>Label3</string></property>
          <property name="unitLabel" stdset="0"><string>Label5</string></property>
          <property name="box" stdset="0"><string>Bevel6</string></property>
        </widget>
        <widget class="QPushButton" name="Button1"/>
      </widget>
    </widget>
  </widget>
  <tabstops>
    <tabstop>PageControl1</tabstop>
    <tabstop>Edit1</tabstop>
  </tabstops>
  <connections>
    <connection>
      <sender>Button1</sender>
      <signal>clicked()</signal>
      <receiver>Form1</receiver>
      <slot>Button1Click()</slot>
    </connection>
  </connections>
  <slots>
    <slot>Button1Click()</slot>
  </slots>
</ui>
"""


def palette(role, red, green, blue, groups=("active", "inactive", "disabled")):
    color = (f'<colorrole role="{role}"><brush brushstyle="SolidPattern"><color alpha="255">'
             f"<red>{red}</red><green>{green}</green><blue>{blue}</blue></color></brush>"
             "</colorrole>")
    return "".join(f"<{group}>{color}</{group}>" for group in groups)


# SMALL with everything else the window can say of itself: its face, ground
# colour, frame and fixed size; an entry's alignment at creation and its
# input method turned off for numbers; the page
# shown at start, of two, with the names of the tab bar's parts; a unit
# group; a coloured label.
WHOLE = SMALL.replace(
    '<property name="windowTitle"><string>Pelorin</string></property>',
    '<property name="windowTitle"><string>Pelorin</string></property>\n'
    '    <property name="font"><font><family>ＭＳ Ｐゴシック</family></font></property>\n'
    '    <property name="palette"><palette>'
    f'{palette("Window", 255, 255, 255)}</palette></property>\n'
    '    <property name="minimumSize">'
    '<size><width>30</width><height>40</height></size></property>\n'
    '    <property name="maximumSize">'
    '<size><width>30</width><height>40</height></size></property>\n'
    '    <property name="windowFlags"><set>Qt::Window|Qt::CustomizeWindowHint|Qt::WindowTitleHint|'
    'Qt::WindowSystemMenuHint|Qt::WindowMinimizeButtonHint|Qt::WindowCloseButtonHint|'
    'Qt::WindowStaysOnTopHint</set></property>').replace(
    '<property name="maxLength"><number>13</number></property>',
    '<property name="maxLength"><number>13</number></property>\n'
    '          <property name="formCreateAlignment" stdset="0">'
    '<set>Qt::AlignRight|Qt::AlignVCenter</set></property>\n'
    '          <property name="inputMethodHints"><set>Qt::ImhFormattedNumbersOnly</set>'
    '</property>').replace(
    '    <widget class="QTabWidget" name="PageControl1">',
    '    <widget class="QTabWidget" name="PageControl1">\n'
    '      <property name="tabBarAccessibleName" stdset="0"><string>計算の切り替え</string></property>\n'
    '      <property name="previousTabButtonAccessibleName" stdset="0">'
    '<string>前のタブを表示</string></property>\n'
    '      <property name="nextTabButtonAccessibleName" stdset="0">'
    '<string>次のタブを表示</string></property>\n'
    '      <property name="currentIndex"><number>0</number></property>').replace(
    '        <widget class="QPushButton" name="Button1"/>',
    '        <widget class="QPushButton" name="Button1"/>\n'
    '        <widget class="pelorin::RadioGroup" name="RadioGroup1">\n'
    '          <property name="role" stdset="0"><string>UnitGroup</string></property>\n'
    '          <property name="items"><stringlist notr="true"><string>1株</string>'
    '<string>5株</string></stringlist></property>\n'
    '          <property name="itemIndex"><number>1</number></property>\n'
    '        </widget>\n'
    '        <widget class="pelorin::SizedLabel" name="Label1">\n'
    f'          <property name="palette"><palette>{palette("WindowText", 255, 0, 0)}</palette>'
    '</property>\n'
    '          <property name="alignment"><set>Qt::AlignHCenter|Qt::AlignTop</set></property>\n'
    '        </widget>').replace(
    "      </widget>\n    </widget>\n",
    '      </widget>\n'
    '      <widget class="QWidget" name="TabSheet2"/>\n'
    '    </widget>\n')


# SMALL with an option and two notes beside the result: a check box, a note
# named by a caption and one named by its own words.
OPTIONS_AND_NOTES = SMALL.replace(
    '        <widget class="QPushButton" name="Button1"/>',
    '        <widget class="QPushButton" name="Button1"/>\n'
    '        <widget class="QCheckBox" name="CheckBox1">\n'
    '          <property name="role" stdset="0"><string>Topix500</string></property>\n'
    '          <property name="text"><string>TOPIX500構成銘柄</string></property>\n'
    '        </widget>\n'
    '        <widget class="pelorin::SizedLabel" name="Label29">\n'
    '          <property name="role" stdset="0"><string>StopTick</string></property>\n'
    '          <property name="note" stdset="0"><bool>true</bool></property>\n'
    '        </widget>\n'
    '        <widget class="pelorin::SizedLabel" name="Label45"/>\n'
    '        <widget class="pelorin::SizedLabel" name="Label46">\n'
    '          <property name="role" stdset="0"><string>DecidingLimit</string></property>\n'
    '          <property name="note" stdset="0"><bool>true</bool></property>\n'
    '          <property name="captionLabel" stdset="0"><string>Label45</string></property>\n'
    '        </widget>').replace(
    "    <tabstop>Edit1</tabstop>\n", "    <tabstop>Edit1</tabstop>\n    <tabstop>CheckBox1</tabstop>\n")


def line_of(text, needle):
    """The line of the last place where `needle` stands."""
    return text[:text.rindex(needle)].count("\n") + 1


def read_tables(folder):
    tables = {}
    for name in ("form_handlers.h", "form_roles.h", "form_table.cpp"):
        with open(os.path.join(folder, "window", name), encoding="utf-8") as f:
            tables[name] = f.read()
    return tables


class GeneratorTest(unittest.TestCase):
    def generate(self, text):
        with tempfile.TemporaryDirectory() as folder:
            ui = os.path.join(folder, "form.ui")
            with open(ui, "w", encoding="utf-8") as f:
                f.write(text)
            run = subprocess.run([sys.executable, GENERATOR, ui, folder], capture_output=True,
                                 text=True)
            return run, read_tables(folder) if run.returncode == 0 else {}

    def generate_here(self, text):
        """As generate, in this process: a long table of cases would otherwise
        start an interpreter for each."""
        spec = importlib.util.spec_from_file_location("generate_form_table", GENERATOR)
        generator = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(generator)
        with tempfile.TemporaryDirectory() as folder:
            ui = os.path.join(folder, "form.ui")
            with open(ui, "w", encoding="utf-8") as f:
                f.write(text)
            run = types.SimpleNamespace(returncode=0, stderr="")
            with contextlib.ExitStack() as stack:
                stack.callback(setattr, sys, "argv", sys.argv)
                sys.argv = [GENERATOR, ui, folder]
                try:
                    generator.main()
                except SystemExit as exit:
                    run = types.SimpleNamespace(returncode=1, stderr=str(exit.code))
            return run, read_tables(folder) if run.returncode == 0 else {}

    def test_writes_every_table_from_the_description(self):
        run, tables = self.generate(SMALL)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("enum class Handler { kNone, kButton1Click };", tables["form_handlers.h"])
        self.assertIn("form.Button1Click();", tables["form_handlers.h"])
        roles = tables["form_roles.h"]
        self.assertIn("inline constexpr ControlIndex kStatusLine = 0;", roles)
        self.assertIn("case Entry::kBuyingPower:\n      return 3;  // Edit1", roles)
        self.assertIn("case Result::kTradableShares:\n      return {7, 5, 6, 4};  // Label4", roles)
        table = tables["form_table.cpp"]
        self.assertIn('{"Edit1", WidgetKind::kEdit, 2, {0, 0, 0, 0}, "", {}, -12, '
                      'TextAlignment::kLeft, 13, false, 1,', table)
        self.assertIn('{"Button1", WidgetKind::kButton, 2,', table)
        self.assertIn("Handler::kButton1Click", table)
        self.assertIn('kForm1 = {"Form1", "TForm1", "Pelorin", {1, 2, 30, 40}, -12, kControls};',
                      table)

    def test_refuses_what_the_window_cannot_build_with_the_line(self):
        cases = [
            ("an unknown class", ('"QLineEdit" name="Edit1"', '"QSpinBox" name="Edit1"'),
             "QSpinBox", "has the class QSpinBox"),
            ("an unknown property", ('<property name="maxLength">', '<property name="echoMode">'),
             "echoMode", "has the property echoMode"),
            ("an undeclared handler", ("<slot>Button1Click()</slot>\n    </connection>",
                                       "<slot>Button9Click()</slot>\n    </connection>"),
             "<connection>", "Button9Click is not declared"),
            ("a signal the control has not", ("<signal>clicked()</signal>",
                                              "<signal>pressed()</signal>"),
             "<connection>", "raises no event pressed()"),
            ("a relation to no control", ("<string>Label5</string>", "<string>Label99</string>"),
             "Label99", "unitLabel Label99 names no control"),
            ("a box that is not a frame", ("<string>Bevel6</string>", "<string>Label3</string>"),
             '"box"', "box Label3 is not a bevel"),
            ("a role given twice", ("<string>TradableShares</string>",
                                    "<string>BuyingPower</string>"),
             "<string>BuyingPower</string>", "role BuyingPower is given to Edit1"),
            ("a tab stop that names no control", ("<tabstop>Edit1</tabstop>",
                                                  "<tabstop>Edit9</tabstop>"),
             "Edit9", "tab stop Edit9 names no control"),
        ]
        for name, (old, new), where, message in cases:
            with self.subTest(name):
                text = SMALL.replace(old, new, 1)
                self.assertNotEqual(text, SMALL)
                run, _ = self.generate(text)
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(f"form.ui:{line_of(text, where)}: ", run.stderr)
                self.assertIn(message, run.stderr)

    def test_writes_options_and_notes_by_their_roles(self):
        run, tables = self.generate(OPTIONS_AND_NOTES)
        self.assertEqual(run.returncode, 0, run.stderr)
        roles = tables["form_roles.h"]
        self.assertIn("case Option::kTopix500:\n      return 9;  // CheckBox1", roles)
        self.assertIn("case Note::kStopTick:\n      return {10, kNoControl};  // Label29", roles)
        self.assertIn("case Note::kDecidingLimit:\n      return {12, 11};  // Label46", roles)
        self.assertIn("kOptions = {Option::kTopix500};", roles)
        self.assertIn("kNotes = {Note::kStopTick, Note::kDecidingLimit};", roles)
        self.assertIn("kResults = {Result::kTradableShares};", roles)
        self.assertIn('{"CheckBox1", WidgetKind::kCheckBox, 2, {0, 0, 0, 0}, "TOPIX500構成銘柄", {}, '
                      '-12, TextAlignment::kLeft, 0, false, 2, false, 1, -1, Handler::kNone,',
                      tables["form_table.cpp"])

    def test_refuses_options_and_notes_it_cannot_use_with_the_line(self):
        cases = [
            ("a check box checked at start",
             ('<property name="text"><string>TOPIX500構成銘柄</string></property>',
              '<property name="checked"><bool>true</bool></property>'),
             '"checked"', "CheckBox1 has the property checked, which the window cannot use"),
            ("a check box bound to a handler", ("<sender>Button1</sender>",
                                                "<sender>CheckBox1</sender>"),
             "<connection>", "CheckBox1 raises no event clicked()"),
            ("a note without a role", ("<string>StopTick</string>", ""),
             '<property name="note" stdset="0"><bool>true</bool></property>\n        </widget>\n'
             '        <widget class="pelorin::SizedLabel" name="Label45"/>',
             "note Label29 needs a role"),
            ("a note with a unit", ('<property name="captionLabel" stdset="0"><string>Label45',
                                    '<property name="unitLabel" stdset="0"><string>Label45'),
             '<property name="note" stdset="0"><bool>true</bool></property>\n'
             '          <property name="unitLabel"', "may have a captionLabel alone"),
            ("a note marked as a Qt property", ('<property name="note" stdset="0">',
                                                '<property name="note">'),
             '<property name="note">', 'note must be marked stdset="0"'),
        ]
        for name, (old, new), where, message in cases:
            with self.subTest(name):
                text = OPTIONS_AND_NOTES.replace(old, new, 1)
                self.assertNotEqual(text, OPTIONS_AND_NOTES)
                run, _ = self.generate_here(text)
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(f"form.ui:{line_of(text, where)}: ", run.stderr)
                self.assertIn(message, run.stderr)

    def test_writes_what_the_window_says_of_itself(self):
        run, tables = self.generate(WHOLE)
        self.assertEqual(run.returncode, 0, run.stderr)
        table = tables["form_table.cpp"]
        self.assertIn('kForm1Window = {"ＭＳ Ｐゴシック", 0xFFFFFF, true, true, false, true};', table)
        self.assertIn('{"Edit1", WidgetKind::kEdit, 2, {0, 0, 0, 0}, "", {}, -12, '
                      'TextAlignment::kRight, 13, true, 1,', table)
        self.assertRegex(table, r'\{"PageControl1", WidgetKind::kPageControl, .*, 0, '
                                r'Handler::kNone, .*, '
                                r'\{"計算の切り替え", "前のタブを表示", "次のタブを表示"\}\},')
        self.assertRegex(table, r'\{"RadioGroup1", .*, form::kUnitGroupItems, .*, 1, '
                                r'Handler::kNone,')
        self.assertRegex(table, r'\{"Label1", .*, TextAlignment::kCenter, .*, 0xFF0000, false,')
        self.assertIn('kUnitGroupItems = {"1株", "5株"};', tables["form_roles.h"])

    def test_each_property_of_the_window_reaches_the_tables(self):
        _, whole = self.generate_here(WHOLE)
        cases = [
            ("the face", ("<family>ＭＳ Ｐゴシック</family>", "<family>IPAPGothic</family>"),
             'kForm1Window = {"IPAPGothic", '),
            ("the ground colour", (palette("Window", 255, 255, 255), palette("Window", 0, 255, 0)),
             "0x00FF00, true"),
            ("on top", ("|Qt::WindowStaysOnTopHint", ""), "0xFFFFFF, false, true, false, true}"),
            ("the minimise button", ("|Qt::WindowMinimizeButtonHint", ""),
             "0xFFFFFF, true, false, false, true}"),
            ("the maximise button", ("|Qt::WindowCloseButtonHint", "|Qt::WindowCloseButtonHint|"
                                     "Qt::WindowMaximizeButtonHint"),
             "0xFFFFFF, true, true, true, true}"),
            ("the fixed size", ('<property name="minimumSize"><size><width>30</width><height>40'
                                '</height></size></property>\n    <property name="maximumSize">'
                                '<size><width>30</width><height>40</height></size></property>', ""),
             "0xFFFFFF, true, true, false, false}"),
            ("an entry's alignment", ("<set>Qt::AlignRight|Qt::AlignVCenter</set>",
                                      "<set>Qt::AlignHCenter|Qt::AlignVCenter</set>"),
             "TextAlignment::kCenter, 13, true, 1,"),
            ("an entry's input method", ('<property name="inputMethodHints"><set>'
                                         'Qt::ImhFormattedNumbersOnly</set></property>', ""),
             "TextAlignment::kRight, 13, false, 1,"),
            ("the page at start", ('<property name="currentIndex"><number>0</number>',
                                   '<property name="currentIndex"><number>1</number>'),
             "false, 1, 1, Handler::kNone, kDefaultTextColor, false, \"\", \"\", {\"計算の切り替え\""),
            ("the tab bar's name", ("<string>計算の切り替え</string>", "<string>ページの切り替え</string>"),
             '{"ページの切り替え", "前のタブを表示", "次のタブを表示"}'),
            ("a scroll button's name", ("<string>次のタブを表示</string>", "<string>次へ</string>"),
             '{"計算の切り替え", "前のタブを表示", "次へ"}'),
            ("a unit item", ("<string>5株</string>", "<string>50株</string>"),
             '{"1株", "50株"}'),
        ]
        for name, (old, new), expected in cases:
            with self.subTest(name):
                text = WHOLE.replace(old, new)
                self.assertNotEqual(text, WHOLE)
                run, tables = self.generate_here(text)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertNotEqual(tables, whole)
                self.assertIn(expected, tables["form_table.cpp"] + tables["form_roles.h"])

    def test_refuses_what_the_window_would_drop_with_the_line(self):
        flags = ("<set>Qt::Window|Qt::CustomizeWindowHint|Qt::WindowTitleHint|"
                 "Qt::WindowSystemMenuHint|")
        cases = [
            ("a font of a set size", ("<family>ＭＳ Ｐゴシック</family>",
                                      "<family>ＭＳ Ｐゴシック</family><pointsize>9</pointsize>"),
             "<pointsize>", "font has <pointsize>"),
            ("a font without a face", ("<family>ＭＳ Ｐゴシック</family>", ""),
             '<property name="font">', "the window's font names no <family>"),
            ("another colour role", ('<colorrole role="Window">', '<colorrole role="Base">'),
             'role="Base"', "gives the colour role Base; the window uses only Window"),
            ("a colour only while active", (palette("Window", 255, 255, 255),
                                            palette("Window", 255, 255, 255, ("active",))),
             '<property name="palette"><palette><active><colorrole role="Window">',
             "the window's palette must give Window one colour in each of active, inactive, "
             "disabled"),
            ("a colour that changes when inactive", (palette("WindowText", 255, 0, 0),
                                                     palette("WindowText", 255, 0, 0, ("active",))
                                                     + palette("WindowText", 0, 0, 0,
                                                               ("inactive", "disabled"))),
             "<palette><active><colorrole role=\"WindowText\">",
             "Label1's palette must give WindowText one colour"),
            ("a translucent colour", ('<color alpha="255"><red>255</red><green>0</green>',
                                      '<color alpha="128"><red>255</red><green>0</green>'),
             '<color alpha="128">', "Label1's WindowText must be an opaque solid colour"),
            ("a frameless window", (flags, flags.replace("Qt::Window|", "Qt::Window|"
                                                         "Qt::FramelessWindowHint|")),
             "Qt::FramelessWindowHint", "cannot have the flag Qt::FramelessWindowHint"),
            ("a window without its close button", ("|Qt::WindowCloseButtonHint", ""),
             "<property name=\"windowFlags\">", "lack Qt::WindowCloseButtonHint"),
            ("a least size that is not the window's",
             ("<width>30</width><height>40</height></size>",
              "<width>20</width><height>40</height></size>"),
             "<width>20</width>", "minimumSize and maximumSize must both be its size 30x40"),
            ("a least size alone", ('    <property name="maximumSize"><size><width>30</width>'
                                    '<height>40</height></size></property>\n', ""),
             '"minimumSize"', "minimumSize and maximumSize must both be its size 30x40"),
            ("an entry aligned to its top", ("Qt::AlignRight|Qt::AlignVCenter",
                                             "Qt::AlignRight|Qt::AlignTop"),
             "Qt::AlignRight|Qt::AlignTop", "Edit1's formCreateAlignment must be one of "
                                            "Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight "
                                            "with Qt::AlignVCenter"),
            ("a label aligned to two sides", ("Qt::AlignHCenter|Qt::AlignTop",
                                              "Qt::AlignLeft|Qt::AlignRight|Qt::AlignTop"),
             "Qt::AlignLeft|Qt::AlignRight", "Label1's alignment must be one of"),
            ("an entry aligned by uic", ('<property name="formCreateAlignment" stdset="0">',
                                         '<property name="alignment">'),
             '<property name="alignment"><set>Qt::AlignRight',
             "Edit1 has the property alignment, which the window cannot use"),
            ("an input-method hint other than for numbers",
             ("<set>Qt::ImhFormattedNumbersOnly</set>", "<set>Qt::ImhDigitsOnly</set>"),
             "Qt::ImhDigitsOnly", "Edit1's inputMethodHints must be Qt::ImhFormattedNumbersOnly"),
            ("a hint beside the one for numbers",
             ("<set>Qt::ImhFormattedNumbersOnly</set>",
              "<set>Qt::ImhFormattedNumbersOnly|Qt::ImhNoPredictiveText</set>"),
             "Qt::ImhNoPredictiveText", "Edit1's inputMethodHints must be "
                                        "Qt::ImhFormattedNumbersOnly"),
            ("input-method hints on a button",
             ('<widget class="QPushButton" name="Button1"/>',
              '<widget class="QPushButton" name="Button1"><property name="inputMethodHints">'
              '<set>Qt::ImhFormattedNumbersOnly</set></property></widget>'),
             '<widget class="QPushButton" name="Button1"><property',
             "Button1 has the property inputMethodHints, which the window cannot use"),
            ("a dynamic property uic would call a setter for",
             ('<property name="tabBarAccessibleName" stdset="0">',
              '<property name="tabBarAccessibleName">'),
             "tabBarAccessibleName", 'tabBarAccessibleName must be marked stdset="0"'),
            ("a Qt property uic would not set", ('<property name="maxLength">',
                                                 '<property name="maxLength" stdset="0">'),
             "maxLength", 'maxLength must not be marked stdset="0"'),
            ("a page at start that is not there", ("<number>0</number></property>\n      <widget",
                                                   "<number>2</number></property>\n      <widget"),
             "<number>2</number>", "PageControl1's currentIndex 2 is none of its 2 pages"),
            ("no page at start", ("<number>0</number></property>\n      <widget",
                                  "<number>-1</number></property>\n      <widget"),
             "<number>-1</number>", "PageControl1's currentIndex -1 is none of its 2 pages"),
            ("an item at start that is not there",
             ("<number>1</number></property>\n        </widget>",
              "<number>7</number></property>\n        </widget>"),
             "<number>7</number>", "RadioGroup1's itemIndex 7 is none of its 2 items"),
        ]
        for name, (old, new), where, message in cases:
            with self.subTest(name):
                text = WHOLE.replace(old, new, 1)
                self.assertNotEqual(text, WHOLE)
                run, _ = self.generate_here(text)
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(f"form.ui:{line_of(text, where)}: ", run.stderr)
                self.assertIn(message, run.stderr)

    def test_the_windows_own_description_generates(self):
        with open(FORM, encoding="utf-8") as f:
            run, tables = self.generate(f.read())
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("kButton2Click", tables["form_handlers.h"])
        self.assertIn("kButton3Click", tables["form_handlers.h"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
