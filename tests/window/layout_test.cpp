#include "window/layout.h"

#include <gtest/gtest.h>

#include "window/form_lookup.h"
#include "window/form_roles.h"

namespace pelorin {
namespace {

TEST(LayoutTest, LengthsRoundToNearestWithHalvesAwayFromZero) {
  struct Case {
    int length;
    int dpi;
    int want;
  };
  const Case cases[] = {{12, 96, 12}, {12, 144, 18}, {17, 144, 26},  {-17, 144, -26},
                        {5, 120, 6},  {3, 120, 4},   {-3, 120, -4},  {327, 192, 654},
                        {0, 192, 0},  {1, 72, 1},    {322, 168, 564}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " at " << c.dpi << " dpi");
    EXPECT_EQ(ScaleToDpi(c.length, c.dpi), c.want);
  }
}

// Edges are scaled, so neighbours that touch at 96 dpi still touch: Bevel2
// ends where the next column starts, at every scale.
TEST(LayoutTest, RectanglesScaleTheirEdgesSoNeighboursStillTouch) {
  const DesignRect left{16, 101, 121, 17};
  const DesignRect right{137, 101, 15, 17};
  for (const int dpi : {96, 120, 144, 168, 192}) {
    SCOPED_TRACE(dpi);
    EXPECT_EQ(ScaleToDpi(left, dpi).right(), ScaleToDpi(right, dpi).x);
  }
  EXPECT_EQ(ScaleToDpi(DesignRect{116, 160, 5, 17}, 144), (Rect{174, 240, 8, 26}));
  EXPECT_EQ(LineThickness(96), 1);
  EXPECT_EQ(LineThickness(144), 1);
  EXPECT_EQ(LineThickness(192), 2);
}

// A stand-in face: each character half as wide as the font is high, a
// separator or sign a quarter; the line two pixels higher than the font.
TextSize MeasureStandIn(std::string_view text, int pixels) {
  int width = 0;
  for (const char c : text) {
    width += (c >= '0' && c <= '9') || c == ' ' ? pixels / 2 : pixels / 4;
  }
  return {width, pixels + 2};
}

LabelPlacement Place(std::string_view label, std::string_view text, int dpi) {
  return PlaceLabel(FindControl(label), text, dpi, MeasureStandIn);
}

// Captions keep their left edge and numbers their right edge; an empty label
// is as wide as a space. Label4 ends at 121, Label12 at 257 (at 96 dpi).
TEST(LayoutTest, LabelsAreAsWideAsTheirTextFromTheirFixedEdge) {
  struct Case {
    std::string_view label, text;
    int dpi;
    Rect want;
  };
  const Case cases[] = {
      {"Label4", "800", 96, {97, 160, 24, 19}},
      {"Label4", "", 96, {113, 160, 8, 19}},
      {"Label12", "1,172", 192, {438, 202, 76, 36}},
      {"Label20", "message", 96, {8, 8, 21, 15}},
      {"Label20", "message", 144, {12, 12, 35, 22}},
      {"Label3", "売買可能株数", 96, {16, 136, 72, 19}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.label << " \"" << c.text << "\" at " << c.dpi);
    const LabelPlacement placement = Place(c.label, c.text, c.dpi);
    EXPECT_EQ(placement.rect, c.want);
    EXPECT_EQ(placement.fontPixels, FontPixels(Describe(FindControl(c.label)), c.dpi));
  }
}

// State: a number wider than the room between its box's inner edge and its
// unit. Expected: the largest smaller size that fits, right edge and foot
// kept; a number that fits, and any other label, stay at full size.
TEST(LayoutTest, AResultTooWideForItsBoxShrinksToFitIt) {
  struct Case {
    std::string_view label, text;
    int dpi;
    int wantPixels;
  };
  const Case cases[] = {
      {"Label4", "9,999,999,999,999", 96, 15},  // 120 px at 17 and 16, 111 of room
      {"Label4", "9,999,999", 96, 17},          // fits as drawn today
      {"Label4", "9,999,999,999,999", 192, 29},
      {"Label18", "-9.22337203685478E18", 96, 11},
      {"Label20", "9,999,999,999,999,999,999,999,999", 96, 13},  // not a result
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.label << " \"" << c.text << "\" at " << c.dpi);
    const ControlIndex label = FindControl(c.label);
    const LabelPlacement placement = Place(c.label, c.text, c.dpi);
    EXPECT_EQ(placement.fontPixels, c.wantPixels);
    const Rect design = ScaleToDpi(Describe(label).geometry, c.dpi);
    const int full = FontPixels(Describe(label), c.dpi);
    EXPECT_EQ(placement.rect.width, MeasureStandIn(c.text, placement.fontPixels).width);
    if (const auto result = ResultControlsOf(label)) {
      EXPECT_EQ(placement.rect.right(), design.right());
      EXPECT_EQ(placement.rect.bottom(), design.y + full + 2);
      const int innerLeft =
          ScaleToDpi(Describe(result->box).geometry.x, c.dpi) + 2 * LineThickness(c.dpi);
      EXPECT_GE(placement.rect.x, innerLeft);
      if (placement.fontPixels < full) {
        const TextSize larger = MeasureStandIn(c.text, placement.fontPixels + 1);
        EXPECT_LT(design.right() - larger.width, innerLeft) << "a larger size would fit";
      }
    }
  }
}

// Seven items in four columns and two rows, filled column by column; each
// column as wide as its widest item, the spare width shared out.
TEST(LayoutTest, RadioItemsFillTheirGridColumnByColumn) {
  const int widths[] = {40, 40, 46, 46, 52, 52, 58};
  const std::vector<Rect> rects = RadioItemRects(form::kUnitGroup, widths, 15, 96);
  // 273 wide: 10 for the frame, 196 for the columns, 67 spare, 16 a column.
  const std::vector<Rect> want = {{6, 16, 56, 18},  {6, 34, 56, 18},   {62, 16, 62, 18},
                                  {62, 34, 62, 18}, {124, 16, 68, 18}, {124, 34, 68, 18},
                                  {192, 16, 74, 18}};
  EXPECT_EQ(rects, want);
  const std::vector<Rect> doubled = RadioItemRects(form::kUnitGroup, widths, 30, 192);
  EXPECT_EQ(doubled.front(), (Rect{12, 32, 122, 37}));
}

}  // namespace
}  // namespace pelorin
