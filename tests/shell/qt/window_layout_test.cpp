/*
 * Checks the window as it first appears, against fixed figures: its place, title and flags, the
 * geometry and parent of each control, label widths and anchored edges, the stacking of numbers
 * over frames, font pixel sizes, captions and entry limits, the trading-unit grid, control names
 * and the names screen readers hear. Every test runs on a fresh, active window from WindowTest, so
 * all figures are start-up values unless the test changes them itself. The labels are SizedLabel:
 * each is exactly as wide as its text, with an empty one measured as a single space, and it keeps
 * its left or right edge fixed. A second anonymous namespace checks that results widen after a
 * real calculation.
 */
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabBar>
#include <functional>

#include "shell/qt/sized_label.h"
#include "tests/shell/window_control_names.h"
#include "window_fixture.h"

namespace {

// Equal minimum and maximum sizes mean the window cannot be resized. Focus starts on the tab bar.
TEST_F(WindowTest, StartsAtItsPlaceOnTheQuantityPageWithNothingShown) {
  EXPECT_EQ(form_->pos(), QPoint(194, 111));
  EXPECT_EQ(form_->windowTitle(), "Pelorin");
  EXPECT_EQ(QApplication::applicationDisplayName(), "Pelorin");
  EXPECT_TRUE(form_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(form_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
  EXPECT_DOUBLE_EQ(form_->windowOpacity(), 1.0);
  EXPECT_EQ(pages()->currentIndex(), 0);
  EXPECT_EQ(QApplication::focusWidget(), pages()->tabBar());
  EXPECT_EQ(units()->itemIndex(), 0);
  // The seven labels that show calculated values are all empty before any run.
  for (const char* name :
       {"Label20", "Label4", "Label22", "Label10", "Label12", "Label16", "Label18"}) {
    EXPECT_EQ(text(name), "") << name;
  }
  for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
    EXPECT_EQ(control<QLineEdit>(name)->text(), "") << name;
  }
}

TEST_F(WindowTest, ControlsStandWhereTheWindowDescriptionPutsThem) {
  struct Place {
    const char* name;
    const char* parent;
    QRect geometry;
  };
  // Each geometry is in its parent's coordinates, so TabSheet1 and TabSheet2 controls share the
  // same origin.
  const Place places[] = {
      {"PageControl1", "Form1", {8, 24, 297, 249}},  {"Edit1", "TabSheet1", {8, 32, 129, 25}},
      {"Edit2", "TabSheet1", {152, 32, 129, 25}},    {"RadioGroup1", "TabSheet1", {8, 64, 273, 57}},
      {"Bevel6", "TabSheet1", {8, 128, 145, 49}},    {"Bevel7", "TabSheet1", {160, 128, 121, 49}},
      {"Button1", "TabSheet1", {160, 184, 121, 33}}, {"Bevel1", "TabSheet2", {8, 13, 273, 204}},
      {"Bevel2", "TabSheet2", {16, 101, 121, 17}},   {"Bevel3", "TabSheet2", {16, 149, 121, 17}},
      {"Bevel4", "TabSheet2", {152, 101, 121, 17}},  {"Bevel5", "TabSheet2", {152, 149, 121, 17}},
      {"Edit3", "TabSheet2", {16, 48, 121, 25}},     {"Edit4", "TabSheet2", {152, 48, 121, 25}},
      {"Button2", "TabSheet2", {152, 173, 121, 33}},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    QWidget* widget = control(p.name);
    EXPECT_EQ(widget->geometry(), p.geometry);
    EXPECT_EQ(widget->parentWidget()->objectName(), p.parent);
  }
  // Every control fits inside the window.
  for (QWidget* widget : form_->findChildren<QWidget*>()) {
    if (widget->isVisible()) {
      const QRect inWindow(widget->mapTo(form_.get(), QPoint(0, 0)), widget->size());
      EXPECT_TRUE(form_->rect().contains(inWindow)) << widget->objectName().toStdString();
    }
  }
}

// Labels are as wide as their text: captions keep their left edge, numbers
// their right edge beside the unit caption.
TEST_F(WindowTest, LabelsKeepTheirAnchoredEdge) {
  // A null caption leaves the text unchecked. When right is true, anchoredEdge is x + width rather
  // than x.
  struct Label {
    const char* name;
    const char* caption;
    int top, anchoredEdge;
    bool right;
  };
  const Label labels[] = {
      {"Label20", "", 8, 8, false},
      {"Label25", nullptr, 280, 192, false},
      {"Label1", "余力入力", 8, 40, false},
      {"Label2", "対象株価", 8, 184, false},
      {"Label3", "売買可能株数", 136, 16, false},
      {"Label4", "", 160, 121, true},
      {"Label5", "株", 160, 128, false},
      {"Label21", "差し引き余力", 136, 168, false},
      {"Label22", "", 160, 249, true},
      {"Label23", "円", 160, 256, false},
      {"Label6", "利益確定％", 24, 40, false},
      {"Label7", "損切り確定％", 24, 168, false},
      {"Label8", "利益確定ライン株価", 82, 24, false},
      {"Label9", "損切り確定ライン株価", 82, 152, false},
      {"Label10", "", 101, 121, true},
      {"Label11", "円", 101, 120, false},
      {"Label12", "", 101, 257, true},
      {"Label13", "円", 149, 256, false},
      {"Label14", "利益", 127, 56, false},
      {"Label15", "損失", 127, 200, false},
      {"Label16", "", 149, 121, true},
      {"Label17", "円", 149, 120, false},
      {"Label18", "", 149, 257, true},
      {"Label19", "円", 101, 256, false},
      {"Label24", "損益率計算", 0, 32, false},
  };
  for (const Label& l : labels) {
    SCOPED_TRACE(l.name);
    auto* label = control<pelorin::SizedLabel>(l.name);
    if (l.caption != nullptr) {
      EXPECT_EQ(label->text(), QString::fromUtf8(l.caption));
    }
    // An empty label is measured as one space, so it keeps a small width instead of collapsing to
    // zero.
    const QString shown = label->text().isEmpty() ? " " : label->text();
    EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance(shown));
    EXPECT_EQ(label->y(), l.top);
    // Label4 ends at 121 and its unit caption Label5 "株" starts at 128, so the number grows
    // leftward away from the caption.
    EXPECT_EQ(l.right ? label->x() + label->width() : label->x(), l.anchoredEdge);
  }
}

// State: each label as the window shows it at start. Action: a 15-character
// number written, then cleared, each of the ways a text can change.
// Expected: the label is as wide as its text and holds its anchored edge,
// once the event loop has passed (a label on the other page: once shown).
TEST_F(WindowTest, LabelsHoldTheirEdgeHoweverTheirTextChanges) {
  using Change = std::function<void(pelorin::SizedLabel*, const QString&)>;
  // QLabel::setText is not virtual, so the cast ways reach QLabel's own setter; the label must
  // still resize through them. The two clear ways call clear only for the empty text.
  const std::pair<const char*, Change> ways[] = {
      {"SizedLabel::setText", [](pelorin::SizedLabel* l, const QString& t) { l->setText(t); }},
      {"QLabel::setText",
       [](pelorin::SizedLabel* l, const QString& t) { static_cast<QLabel*>(l)->setText(t); }},
      {"text property",
       [](pelorin::SizedLabel* l, const QString& t) { l->setProperty("text", t); }},
      {"QLabel::clear",
       [](pelorin::SizedLabel* l, const QString& t) {
         t.isEmpty() ? static_cast<QLabel*>(l)->clear() : static_cast<QLabel*>(l)->setText(t);
       }},
      {"SizedLabel::clear",
       [](pelorin::SizedLabel* l, const QString& t) { t.isEmpty() ? l->clear() : l->setText(t); }},
  };
  struct Label {
    const char* name;
    int page, anchoredEdge;
    bool right;
  };
  const Label labels[] = {{"Label4", 0, 121, true},
                          {"Label22", 0, 249, true},
                          {"Label3", 0, 16, false},
                          {"Label10", 1, 121, true},
                          {"Label18", 1, 257, true}};
  for (const auto& [way, change] : ways) {
    for (const Label& l : labels) {
      // The long number is written first, then cleared, so each label must both grow and shrink
      // back.
      for (const QString& written : {QStringLiteral("-12,345,678,901"), QString()}) {
        SCOPED_TRACE(testing::Message()
                     << way << " " << l.name << " \"" << written.toStdString() << '"');
        // The change is made while page 0 shows. Switching to the label's page and flushing posted
        // events lets any resize that waits for the label to be shown take effect before
        // measuring.
        pages()->setCurrentIndex(0);
        auto* label = control<pelorin::SizedLabel>(l.name);
        change(label, written);
        pages()->setCurrentIndex(l.page);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(label->text(), written);
        const QString shown = written.isEmpty() ? " " : written;
        EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance(shown));
        EXPECT_EQ(l.right ? label->x() + label->width() : label->x(), l.anchoredEdge);
      }
    }
  }
}

// A number's descenders (the tail of ",") reach the bottom line of its frame,
// so the numbers are drawn after their frames, without a background that
// would cut the line. The heading alone fills its background, to interrupt
// the page frame's top line like a group caption.
TEST_F(WindowTest, NumbersDrawOverTheirFramesAndTheHeadingInterruptsThePageFrame) {
  // Siblings later in children() are painted above earlier ones, so each label must come after its
  // frame. Only the heading Label24 fills its background.
  const std::pair<const char*, const char*> stacked[] = {{"Label10", "Bevel2"},
                                                         {"Label16", "Bevel3"},
                                                         {"Label12", "Bevel4"},
                                                         {"Label18", "Bevel5"},
                                                         {"Label24", "Bevel1"}};
  const QObjectList& order = control("TabSheet2")->children();
  for (const auto& [above, below] : stacked) {
    EXPECT_GT(order.indexOf(control(above)), order.indexOf(control(below))) << above;
    EXPECT_EQ(control(above)->autoFillBackground(), std::string_view(above) == "Label24") << above;
  }
}

TEST_F(WindowTest, FontsHaveTheirPixelHeightsInTheJapaneseFace) {
  struct Font {
    const char* name;
    int pixels;
  };
  // Pixel heights differ per control. Every font names the same family, whatever face actually
  // draws it.
  const Font fonts[] = {{"Label20", 13}, {"Label25", 11},     {"PageControl1", 12}, {"Label1", 16},
                        {"Edit1", 17},   {"RadioGroup1", 15}, {"Label22", 15},      {"Button1", 17},
                        {"Label8", 12},  {"Label6", 15},      {"Label24", 17}};
  for (const Font& f : fonts) {
    SCOPED_TRACE(f.name);
    const QFont font = control(f.name)->font();
    EXPECT_EQ(font.pixelSize(), f.pixels);
    EXPECT_EQ(font.family(), "ＭＳ Ｐゴシック");
    // The face that draws it can show Japanese, whichever stands in.
    EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x682A)));  // 株
  }
  // Label20 is the one control drawn in red.
  EXPECT_EQ(control("Label20")->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST_F(WindowTest, PagesEntriesAndButtonsCarryTheirCaptionsAndLimits) {
  EXPECT_EQ(pages()->tabText(0), "売買可能数計算");
  EXPECT_EQ(pages()->tabText(1), "損益率計算");
  EXPECT_EQ(pages()->widget(0)->objectName(), "TabSheet1");
  EXPECT_EQ(pages()->widget(1)->objectName(), "TabSheet2");
  // Each entry has its own maximum length, and all are right-aligned like the numbers they hold.
  const std::pair<const char*, int> limits[] = {
      {"Edit1", 13}, {"Edit2", 8}, {"Edit3", 5}, {"Edit4", 3}};
  for (const auto& [name, limit] : limits) {
    SCOPED_TRACE(name);
    QLineEdit* edit = control<QLineEdit>(name);
    EXPECT_EQ(edit->maxLength(), limit);
    EXPECT_TRUE(edit->alignment().testFlag(Qt::AlignRight));
  }
  for (const char* name : {"Button1", "Button2"}) {
    EXPECT_EQ(control<QPushButton>(name)->text(), "計算");
    // Both buttons are default buttons, so Return in an entry on their page presses them.
    EXPECT_TRUE(control<QPushButton>(name)->isDefault());
  }
  EXPECT_EQ(units()->title(), "単元株数選択");
  EXPECT_EQ(units()->items(),
            QStringList({"1株", "5株", "10株", "50株", "100株", "500株", "1000株"}));
  // Seven items in four columns leave the last column with one item.
  EXPECT_EQ(units()->columns(), 4);
}

// Four columns, filled column by column: 1 above 5, 10 above 50, 100 above
// 500, and 1000 alone at the top of the fourth.
TEST_F(WindowTest, TradingUnitsStandInFourColumnsFilledDownwards) {
  // Item i sits in column i / 2 and row i % 2, for example item 5 in column 2, row 1. Item 2 ×
  // column is the top of its column, and item 2 × column − 1 is the last item of the column
  // before, whose right edge the next column starts right after.
  const int column[] = {0, 0, 1, 1, 2, 2, 3};
  const int row[] = {0, 1, 0, 1, 0, 1, 0};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    QRadioButton* item = units()->item(i);
    EXPECT_EQ(item->y(), units()->item(row[i])->y());
    EXPECT_EQ(item->x(), units()->item(2 * column[i])->x());
    if (column[i] > 0) {
      EXPECT_EQ(item->x(), units()->item(2 * column[i] - 1)->geometry().right() + 1);
    }
    EXPECT_TRUE(units()->rect().contains(item->geometry()));
    EXPECT_LE(item->sizeHint().width(), item->width()) << "caption cut off";
  }
  // The two rows must differ, or the row check above would pass with everything on one line.
  EXPECT_GT(units()->item(1)->y(), units()->item(0)->y());
}

TEST_F(WindowTest, WindowHoldsEveryControlByName) {
  for (const std::string_view name : kWindowControlNames) {
    EXPECT_NE(form_->findChild<QWidget*>(QLatin1StringView(name.data(), name.size())), nullptr)
        << name;
  }
}

TEST_F(WindowTest, ScreenReadersHearWhatEachControlIs) {
  // The results are labelled by their captions (accessibility_test.cpp).
  const std::pair<const char*, const char*> names[] = {{"Edit1", "余力入力"},
                                                       {"Edit2", "対象株価"},
                                                       {"Edit3", "利益確定％"},
                                                       {"Edit4", "損切り確定％"},
                                                       {"PageControl1", "計算ページ"}};
  for (const auto& [control_name, name] : names) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control(control_name));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(name)) << control_name;
  }
  // Label20 carries an accessible description, though its text is empty at start.
  EXPECT_FALSE(control("Label20")->accessibleDescription().isEmpty());
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(control("Button1"));
  EXPECT_EQ(button->text(QAccessible::Name), "計算");
  QAccessibleInterface* item = QAccessible::queryAccessibleInterface(units()->item(4));
  EXPECT_EQ(item->text(QAccessible::Name), "100株");
}

}  // namespace

namespace {

// A result is drawn in full, however many digits it has: its label grows to
// the left from its unit caption.
TEST_F(WindowTest, ResultsAreWideEnoughForTheirText) {
  type("Edit1", "1000000");
  type("Edit2", "1234");
  clickUnit(4);
  // Return in Edit2 runs the calculation through the default button: 800 shares, which leaves
  // 12,800.
  QTest::keyClick(control("Edit2"), Qt::Key_Return);
  for (const char* name : {"Label4", "Label22"}) {
    QLabel* label = control<QLabel>(name);
    ASSERT_FALSE(label->text().isEmpty()) << name;
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
  }
}

}  // namespace
