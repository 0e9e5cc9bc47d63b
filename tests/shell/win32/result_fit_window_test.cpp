// The widest results each label can show, and wide ones a user meets, in
// the real pelorin.exe at 100 %, 150 % and 200 %: every number is drawn whole
// inside its box, between the box's inner edge and its unit, over no other
// control; a number that fits there at its label's size is drawn at that
// size, one that does not in a smaller size of the same face.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "display_scale.h"
#include "in_process_probe.h"
#include "pelorin_driver.h"
#include "row_entry.h"
#include "window/form_lookup.h"
#include "window/form_roles.h"
#include "window/layout.h"

namespace pelorin::win32::testing {
namespace {

// A hundred million yen and more.
constexpr std::size_t kWideResult = 11;

bool AnyWide(std::initializer_list<std::string_view> results) {
  for (const std::string_view result : results) {
    if (Widen(result).size() >= kWideResult) {
      return true;
    }
  }
  return false;
}

// The text's width in that font, measured here as the window measures it.
LONG WidthIn(const LOGFONTW& description, const std::wstring& text) {
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = CreateFontIndirectW(&description);
  HGDIOBJ previous = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, previous);
  DeleteObject(font);
  DeleteDC(dc);
  return size.cx;
}

class ResultFitWindowTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pelorin_.StartAt(Dpi()));
    ASSERT_TRUE(ClientAreaScaledTo(pelorin_.Window(), Dpi()));
  }

  int Dpi() const { return GetParam(); }
  HWND Handle(ControlIndex control) const { return pelorin_.Control(IdOf(control)); }

  void ExpectFits(Result result) const;
  void ExpectInsideTheFrame(Note note, ControlIndex frame) const;
  void ExpectOverNoOtherControl(HWND label, HWND unit) const;

  DevicePixels devicePixels_;
  PelorinProcess pelorin_;
};

void ResultFitWindowTest::ExpectFits(Result result) const {
  const ResultControls r = form::ControlsOf(result);
  const std::string text = pelorin_.Text(IdOf(r.label));
  SCOPED_TRACE(::testing::Message() << Describe(r.label).name << " \"" << text << "\"");
  const std::optional<LOGFONTW> font = ControlFont(pelorin_.Window(), IdOf(r.label));
  ASSERT_TRUE(font.has_value());
  const RECT place = PlaceInParent(Handle(r.label));
  const std::wstring shown = text.empty() ? L" " : Widen(text);
  EXPECT_LE(WidthIn(*font, shown), place.right - place.left) << "cut";
  // Its right edge is the description's, beside its unit; it grows to the
  // left only, and no further than the inside of its box.
  EXPECT_EQ(place.right, ScaleToDpi(Describe(r.label).geometry, Dpi()).right());
  const int innerLeft = ScaleToDpi(Describe(r.box).geometry.x, Dpi()) + 2 * LineThickness(Dpi());
  EXPECT_GE(place.left, innerLeft) << RectText(place);
  ExpectOverNoOtherControl(Handle(r.label), Handle(r.unit));

  const int full = FontPixels(Describe(r.label), Dpi());
  LOGFONTW fullFont = *font;
  fullFont.lfHeight = -full;
  const bool fitsAtFull = place.right - WidthIn(fullFont, shown) >= innerLeft;
  if (fitsAtFull) {
    EXPECT_EQ(font->lfHeight, -full) << "a number that fits is drawn at its label's size";
  } else {
    EXPECT_GT(font->lfHeight, -full);
  }
}

// A note has no box: its words stand whole, at its label's size, inside the
// frame of its page, over no other control.
void ResultFitWindowTest::ExpectInsideTheFrame(Note note, ControlIndex frame) const {
  const ControlIndex label = form::ControlsOf(note).label;
  const std::string text = pelorin_.Text(IdOf(label));
  SCOPED_TRACE(::testing::Message() << Describe(label).name << " \"" << text << "\"");
  const std::optional<LOGFONTW> font = ControlFont(pelorin_.Window(), IdOf(label));
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ(font->lfHeight, -FontPixels(Describe(label), Dpi()));
  const RECT place = PlaceInParent(Handle(label));
  EXPECT_LE(WidthIn(*font, Widen(text)), place.right - place.left) << "cut";
  const Rect inside = ScaleToDpi(Describe(frame).geometry, Dpi());
  EXPECT_LE(place.right, inside.right() - 2 * LineThickness(Dpi())) << RectText(place);
  EXPECT_LE(place.bottom, inside.bottom() - 2 * LineThickness(Dpi())) << RectText(place);
  ExpectOverNoOtherControl(Handle(label), nullptr);
}

// The description has each number touch its unit; any other overlap is one
// the number made.
void ResultFitWindowTest::ExpectOverNoOtherControl(HWND label, HWND unit) const {
  const RECT place = PlaceInParent(label);
  for (HWND other = GetWindow(GetParent(label), GW_CHILD); other != nullptr;
       other = GetWindow(other, GW_HWNDNEXT)) {
    RECT overlap{};
    const RECT otherPlace = PlaceInParent(other);
    if (other != label && other != unit && IsWindowVisible(other) &&
        IntersectRect(&overlap, &place, &otherPlace)) {
      ADD_FAILURE() << RectText(place) << " covers control " << GetDlgCtrlID(other) << " at "
                    << RectText(otherPlace);
    }
  }
}

TEST_P(ResultFitWindowTest, WideSharesAndRemaindersFitTheirBoxes) {
  for (const rows::QuantityRow& row : rows::kQuantityRows) {
    if (!CanEnter(row) || !AnyWide({row.tradableShares, row.remainingPower})) {
      continue;
    }
    SCOPED_TRACE(row.name);
    Enter(pelorin_, row);
    ASSERT_EQ(pelorin_.Text(IdOf(form::ControlsOf(Result::kTradableShares).label)),
              row.tradableShares);
    ExpectFits(Result::kTradableShares);
    ExpectFits(Result::kRemainingPower);
  }
}

TEST_P(ResultFitWindowTest, WidePricesProfitsAndLossesFitTheirBoxes) {
  pelorin_.Press({{VK_TAB, kCtrl}});
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(Handle(form::kProfitLossPage)); }));
  for (const rows::ProfitLossRow& row : rows::kProfitLossRows) {
    if (!CanEnter(row) ||
        !AnyWide({row.takeProfitPrice, row.stopLossPrice, row.profit, row.loss})) {
      continue;
    }
    SCOPED_TRACE(row.name);
    Enter(pelorin_, row);
    ASSERT_EQ(pelorin_.Text(IdOf(form::ControlsOf(Result::kProfit).label)), row.profit);
    for (const Result result :
         {Result::kTakeProfitPrice, Result::kStopLossPrice, Result::kProfit, Result::kLoss}) {
      ExpectFits(result);
    }
  }
}

TEST_P(ResultFitWindowTest, WideRiskResultsAndNotesFitTheirPlaces) {
  pelorin_.Press({{VK_TAB, kCtrl | kShift}});
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(Handle(form::kRiskPage)); }));
  const ControlIndex frame = FindControl("Bevel8");
  for (const rows::RiskRow& row : rows::kRiskRows) {
    if (!CanEnter(row) || !AnyWide({row.allowedLoss, row.orderableStop, row.tradableShares,
                                    row.moneyNeeded, row.expectedLoss})) {
      continue;
    }
    SCOPED_TRACE(row.name);
    Enter(pelorin_, row);
    ASSERT_EQ(pelorin_.Text(IdOf(form::ControlsOf(Result::kMoneyNeeded).label)), row.moneyNeeded);
    for (const Result result :
         {Result::kAllowedLoss, Result::kOrderableStop, Result::kRiskTradableShares,
          Result::kMoneyNeeded, Result::kExpectedLoss}) {
      ExpectFits(result);
    }
    for (const Note note : form::kNotes) {
      ExpectInsideTheFrame(note, frame);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DisplayScales, ResultFitWindowTest, ::testing::ValuesIn(kTestedDpis),
                         DpiName);

}  // namespace
}  // namespace pelorin::win32::testing
