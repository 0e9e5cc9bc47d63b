#include "shell/win32/dpi_scale.h"

#include <gtest/gtest.h>

namespace {

using pelorin::win32::DesignRect;
using pelorin::win32::ScaleToDpi;
using pelorin::win32::SizedLabelLeft;
using pelorin::win32::TextAlignment;

TEST(DpiScaleTest, LengthsRoundToNearestWithHalvesAwayFromZero) {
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
// ends where Label11 starts plus its width, at every scale.
TEST(DpiScaleTest, RectanglesScaleTheirEdgesSoNeighboursStillTouch) {
  const DesignRect left{16, 101, 121, 17};
  const DesignRect right{137, 101, 15, 17};
  for (const int dpi : {96, 120, 144, 168, 192}) {
    SCOPED_TRACE(dpi);
    const DesignRect a = ScaleToDpi(left, dpi);
    const DesignRect b = ScaleToDpi(right, dpi);
    EXPECT_EQ(a.x + a.width, b.x);
  }
  EXPECT_EQ(ScaleToDpi(DesignRect{116, 160, 5, 17}, 144), (DesignRect{174, 240, 8, 26}));
}

// A right-aligned result keeps its right edge (Label4 at x = 121, Label12 at
// x = 257) and grows to the left; other labels keep their left edge.
TEST(DpiScaleTest, SizedLabelsGrowAwayFromTheirFixedEdge) {
  struct Case {
    DesignRect design;
    TextAlignment alignment;
    int width;
    int dpi;
    int wantLeft;
  };
  const Case cases[] = {
      {{116, 160, 5, 17}, TextAlignment::kRight, 60, 96, 61},
      {{252, 101, 5, 17}, TextAlignment::kRight, 5, 96, 252},
      {{252, 101, 5, 17}, TextAlignment::kRight, 120, 192, 394},
      {{8, 8, 5, 13}, TextAlignment::kLeft, 200, 96, 8},
      {{8, 8, 5, 13}, TextAlignment::kLeft, 400, 192, 16},
      {{40, 8, 64, 16}, TextAlignment::kCenter, 90, 144, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "x " << c.design.x << " width " << c.width << " at " << c.dpi);
    EXPECT_EQ(SizedLabelLeft(c.design, c.alignment, c.width, c.dpi), c.wantLeft);
  }
}

}  // namespace
