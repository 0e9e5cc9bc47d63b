// The built window compared with the window description at run time: every
// control where the description puts it, with its texts, fonts and limits.
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabBar>
#include <functional>

#include "shell/qt/sized_label.h"
#include "window/form_lookup.h"
#include "window/form_roles.h"
#include "window/layout.h"
#include "window_fixture.h"

namespace {

using pelorin::ControlDescription;
using pelorin::ControlIndex;
using pelorin::Describe;
using pelorin::kForm1;
using pelorin::WidgetKind;

TEST_F(WindowTest, StartsAtItsPlaceOnTheQuantityPageWithNothingShown) {
  EXPECT_EQ(form_->pos(), QPoint(kForm1.client.x, kForm1.client.y));
  EXPECT_EQ(form_->size(), QSize(kForm1.client.width, kForm1.client.height));
  EXPECT_EQ(form_->windowTitle(), FromUtf8(kForm1.caption));
  EXPECT_EQ(QApplication::applicationDisplayName(), "Pelorin");
  EXPECT_TRUE(form_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(form_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
  EXPECT_DOUBLE_EQ(form_->windowOpacity(), 1.0);
  EXPECT_EQ(pages()->currentIndex(), 0);
  EXPECT_EQ(QApplication::focusWidget(), pages()->tabBar());
  EXPECT_EQ(units()->itemIndex(), 0);
  EXPECT_EQ(text(pelorin::form::kStatusLine), "");
  for (const pelorin::Result result : pelorin::form::kResults) {
    EXPECT_EQ(text(pelorin::form::ControlsOf(result).label), "");
  }
  for (const pelorin::Entry entry : pelorin::form::kEntries) {
    EXPECT_EQ(control<QLineEdit>(pelorin::form::ControlOf(entry))->text(), "");
  }
}

// Each control of the description, under its parent, at its place: labels
// by the label rule for the text they show, every other control at its
// design rectangle.
TEST_F(WindowTest, EveryControlStandsWhereTheDescriptionPutsIt) {
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    const auto index = static_cast<ControlIndex>(i);
    const ControlDescription& d = kForm1.controls[i];
    SCOPED_TRACE(d.name);
    QWidget* widget = control(index);
    if (d.kind == WidgetKind::kPage) {
      EXPECT_EQ(pages()->widget(pelorin::PageOf(index)), widget);
      EXPECT_EQ(pages()->tabText(pelorin::PageOf(index)), FromUtf8(d.text));
      continue;
    }
    const QString parent =
        d.parent == pelorin::kNoControl ? "Form1" : FromUtf8(Describe(d.parent).name);
    EXPECT_EQ(widget->parentWidget()->objectName(), parent);
    if (d.kind == WidgetKind::kLabel) {
      EXPECT_EQ(widget->geometry(), toQRect(placement(index).rect));
    } else {
      EXPECT_EQ(widget->geometry(), toQRect(pelorin::ScaleToDpi(d.geometry, pelorin::kDesignDpi)));
    }
  }
  for (QWidget* widget : form_->findChildren<QWidget*>()) {
    if (widget->isVisible()) {
      const QRect inWindow(widget->mapTo(form_.get(), QPoint(0, 0)), widget->size());
      EXPECT_TRUE(form_->rect().contains(inWindow)) << widget->objectName().toStdString();
    }
  }
}

TEST_F(WindowTest, EveryControlHasTheTextsFontAndLimitsOfTheDescription) {
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    const auto index = static_cast<ControlIndex>(i);
    const ControlDescription& d = kForm1.controls[i];
    SCOPED_TRACE(d.name);
    QWidget* widget = control(index);
    if (d.kind != WidgetKind::kBevel) {
      EXPECT_EQ(widget->font().pixelSize(), -d.fontHeight);
      EXPECT_EQ(widget->font().family(), "ＭＳ Ｐゴシック");
      // The face that draws it can show Japanese, whichever stands in.
      EXPECT_TRUE(QFontMetrics(widget->font()).inFont(QChar(0x682A)));  // 株
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      EXPECT_EQ(label->text(), FromUtf8(d.text));
      const QColor color = label->palette().color(QPalette::WindowText);
      if (d.textColor != pelorin::kDefaultTextColor) {
        EXPECT_EQ(color.rgb() & 0xFFFFFFu, d.textColor);
      }
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      EXPECT_EQ(edit->maxLength(), d.maxLength);
      EXPECT_TRUE(edit->alignment().testFlag(Qt::AlignRight));
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      EXPECT_EQ(button->text(), FromUtf8(d.text));
      EXPECT_EQ(button->isDefault(), d.isDefault);
    } else if (auto* group = qobject_cast<pelorin::RadioGroup*>(widget)) {
      EXPECT_EQ(group->title(), FromUtf8(d.text));
      QStringList items;
      for (const std::string_view item : d.items) {
        items << FromUtf8(item);
      }
      EXPECT_EQ(group->items(), items);
    }
  }
}

// State: each label as the window shows it at start. Action: a 15-character
// number written, then cleared, each of the ways a text can change.
// Expected: the label follows the label rule for its new text, once the
// event loop has passed (a label on the other page: once shown).
TEST_F(WindowTest, LabelsFollowTheRuleHoweverTheirTextChanges) {
  using Change = std::function<void(pelorin::SizedLabel*, const QString&)>;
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
  const ControlIndex labels[] = {
      pelorin::form::ControlsOf(pelorin::Result::kTradableShares).label,
      pelorin::form::ControlsOf(pelorin::Result::kRemainingPower).label,
      pelorin::form::ControlsOf(pelorin::Result::kTradableShares).caption,
      pelorin::form::ControlsOf(pelorin::Result::kTakeProfitPrice).label,
      pelorin::form::ControlsOf(pelorin::Result::kLoss).label};
  for (const auto& [way, change] : ways) {
    for (const ControlIndex index : labels) {
      for (const QString& written : {QStringLiteral("-12,345,678,901"), QString()}) {
        SCOPED_TRACE(testing::Message() << way << " " << Describe(index).name << " \""
                                        << written.toStdString() << '"');
        pages()->setCurrentIndex(0);
        auto* label = control<pelorin::SizedLabel>(index);
        change(label, written);
        pages()->setCurrentIndex(pelorin::PageOf(index));
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(label->text(), written);
        EXPECT_EQ(label->geometry(), toQRect(placement(index).rect));
      }
    }
  }
}

// A number's descenders (the tail of ",") reach the bottom line of its frame,
// so the numbers are drawn after their frames, without a background that
// would cut the line. The heading alone fills its background, to interrupt
// the page frame's top line like a group caption.
TEST_F(WindowTest, NumbersDrawOverTheirFramesAndTheHeadingInterruptsThePageFrame) {
  const QObjectList& order = control(pelorin::form::kProfitLossPage)->children();
  for (const pelorin::Result result : pelorin::form::kResults) {
    const pelorin::ResultControls r = pelorin::form::ControlsOf(result);
    if (pelorin::PageOf(r.label) == 1) {
      EXPECT_GT(order.indexOf(control(r.label)), order.indexOf(control(r.box)))
          << Describe(r.label).name;
    }
  }
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    const auto index = static_cast<ControlIndex>(i);
    if (kForm1.controls[i].kind == WidgetKind::kLabel) {
      EXPECT_EQ(control(index)->autoFillBackground(), kForm1.controls[i].fillsBackground)
          << kForm1.controls[i].name;
    }
  }
}

// Four columns, filled column by column: 1 above 5, 10 above 50, 100 above
// 500, and 1000 alone at the top of the fourth.
TEST_F(WindowTest, TradingUnitsStandInFourColumnsFilledDownwards) {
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
  EXPECT_GT(units()->item(1)->y(), units()->item(0)->y());
}

TEST_F(WindowTest, ScreenReadersHearWhatEachControlIs) {
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    const ControlDescription& d = kForm1.controls[i];
    if (d.accessibleName.empty()) {
      continue;
    }
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(control(static_cast<ControlIndex>(i)));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), FromUtf8(d.accessibleName)) << d.name;
  }
  EXPECT_FALSE(control(pelorin::form::kStatusLine)->accessibleDescription().isEmpty());
  QAccessibleInterface* button =
      QAccessible::queryAccessibleInterface(control(pelorin::form::kQuantityButton));
  EXPECT_EQ(button->text(QAccessible::Name),
            FromUtf8(Describe(pelorin::form::kQuantityButton).text));
  QAccessibleInterface* item = QAccessible::queryAccessibleInterface(units()->item(4));
  EXPECT_EQ(item->text(QAccessible::Name), FromUtf8(Describe(pelorin::form::kUnitGroup).items[4]));
}

}  // namespace
