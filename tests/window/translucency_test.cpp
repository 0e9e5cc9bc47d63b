#include "window/translucency.h"

#include <gtest/gtest.h>

namespace pelorin {
namespace {

constexpr Opacity kFaded{true, kInactiveAlpha};

using States = std::vector<Opacity>;

// The first deactivation blends at full opacity, then drops to the inactive
// alpha; from then on every deactivation applies that alpha at once and
// every activation makes the window opaque, the same each time.
TEST(TranslucencyTest, DeactivationAndActivationAlternateBetweenTwoStates) {
  Translucency t;
  EXPECT_EQ(t.Deactivate(), (States{{true, 255}, kFaded}));
  EXPECT_EQ(t.Activate(), (States{{false, kInactiveAlpha}}));
  for (int cycle = 0; cycle < 3; ++cycle) {
    EXPECT_EQ(t.Deactivate(), (States{kFaded}));
    EXPECT_EQ(t.Activate(), (States{{false, kInactiveAlpha}}));
  }
  EXPECT_FALSE(t.AlphaBlend());
  EXPECT_EQ(t.AlphaBlendValue(), kInactiveAlpha);
}

TEST(TranslucencyTest, WritingTheValueAlreadyHeldDoesNothing) {
  Translucency t;
  EXPECT_EQ(t.Activate(), States{});
  EXPECT_EQ(t.SetAlphaBlendValue(255), States{});
  EXPECT_EQ(t.SetAlphaBlend(true), (States{{true, 255}}));
  EXPECT_EQ(t.SetAlphaBlend(true), States{});
  EXPECT_EQ(t.SetAlphaBlendValue(50), (States{{true, 50}}));
}

// State: minimised. Action: activation changes, then restore. Expected:
// nothing reaches the window while it is minimised; on restore, only the
// state it should show, and nothing when it shows that already.
TEST(TranslucencyTest, ChangesWhileMinimisedWaitForTheRestore) {
  struct Case {
    const char* name;
    bool fadedBefore;
    bool activeAtRestore;
    States onRestore;
  };
  const Case cases[] = {
      {"faded, activated while minimised", true, true, {{false, kInactiveAlpha}}},
      {"faded, still inactive", true, false, {}},
      {"opaque, deactivated while minimised", false, false, {kFaded}},
      {"opaque, deactivated and activated again", false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Translucency t;
    if (c.fadedBefore) {
      t.Deactivate();
    }
    EXPECT_EQ(t.Minimise(), States{});
    EXPECT_EQ(t.Deactivate(), States{});
    if (c.activeAtRestore) {
      EXPECT_EQ(t.Activate(), States{});
    }
    EXPECT_EQ(t.Restore(), c.onRestore);
    EXPECT_EQ(c.activeAtRestore ? t.Deactivate() : t.Activate(),
              c.activeAtRestore ? States{kFaded} : (States{{false, kInactiveAlpha}}));
  }
}

}  // namespace
}  // namespace pelorin
