#!/usr/bin/python3
"""The window-table generator: what it writes, and what it refuses, with the
line of the description where the fault stands.

    generate_form_table_test.py GENERATOR FORM.ui
"""
import os
import subprocess
import sys
import tempfile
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


def line_of(text, needle):
    """The line of the last place where `needle` stands."""
    return text[:text.rindex(needle)].count("\n") + 1


class GeneratorTest(unittest.TestCase):
    def generate(self, text):
        with tempfile.TemporaryDirectory() as folder:
            ui = os.path.join(folder, "form.ui")
            with open(ui, "w", encoding="utf-8") as f:
                f.write(text)
            run = subprocess.run([sys.executable, GENERATOR, ui, folder], capture_output=True,
                                 text=True)
            tables = {}
            if run.returncode == 0:
                for name in ("form_handlers.h", "form_roles.h", "form_table.cpp"):
                    with open(os.path.join(folder, "window", name), encoding="utf-8") as f:
                        tables[name] = f.read()
            return run, tables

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
                      'TextAlignment::kLeft, 13, 1,', table)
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

    def test_the_windows_own_description_generates(self):
        with open(FORM, encoding="utf-8") as f:
            run, tables = self.generate(f.read())
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("kButton2Click", tables["form_handlers.h"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
