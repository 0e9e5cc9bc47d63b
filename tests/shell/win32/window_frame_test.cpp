// The frame of the real pelorin.exe as Windows programs and the X side see
// it: its place, staying on top, the system menu without Size, translucency
// while another application is active, and the end of the program.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "in_process_probe.h"
#include "pelorin_window_fixture.h"
#include "window/form_description.h"
#include "x_side.h"

namespace pelorin::win32::testing {
namespace {

// Opacity 100 of 255 as the X property holds it, a fraction of 0xffffffff.
constexpr std::uint32_t kInactiveOpacity = 100u * 0x01010101u;

// The other application: run_under_wine starts an X client with this title
// beside the window, not over it.
constexpr char kOtherWindowTitle[] = "pelorin-other-application";

class WindowFrameTest : public PelorinWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(PelorinWindowTest::SetUp());
    const std::optional<std::uint64_t> window = FindXWindow("Pelorin");
    ASSERT_TRUE(window.has_value());
    xWindow_ = *window;
    // Windows programs see the new window active as soon as Wine has the X
    // focus; the window manager names it active a moment later, and would
    // undo an activation of another window asked for before then.
    std::optional<std::uint64_t> active;
    ASSERT_TRUE(WaitUntil([&] { return (active = XActiveWindow()) == xWindow_; }))
        << "the window manager names " << active.value_or(0) << " active, not " << xWindow_;
  }

  LONG_PTR ExtendedStyle() const { return GetWindowLongPtrW(pelorin_.Window(), GWL_EXSTYLE); }

  // The window's place and size as Windows programs see it (its frame) and
  // as the X side sees it; none while it is minimised.
  struct Placement {
    RECT frame;
    Rect x;

    friend bool operator==(const Placement& a, const Placement& b) {
      return EqualRect(&a.frame, &b.frame) && a.x == b.x;
    }
  };
  std::optional<Placement> PlacementNow() const {
    Placement placement{};
    if (IsIconic(pelorin_.Window()) || !GetWindowRect(pelorin_.Window(), &placement.frame)) {
      return std::nullopt;
    }
    const std::optional<Rect> x = XWindowGeometry(xWindow_);
    if (!x.has_value()) {
      return std::nullopt;
    }
    placement.x = *x;
    return placement;
  }
  static std::string PlacementText(const std::optional<Placement>& p) {
    if (!p.has_value()) {
      return "nowhere";
    }
    std::ostringstream text;
    text << p->frame.left << "," << p->frame.top << " " << p->frame.right - p->frame.left << "x"
         << p->frame.bottom - p->frame.top << " (X: " << p->x.x << "," << p->x.y << " "
         << p->x.width << "x" << p->x.height << ")";
    return text.str();
  }

  std::uint64_t xWindow_ = 0;
};

// Its size, at each scale, is form_window_test's.
TEST_F(WindowFrameTest, StandsAtItsPlaceOnTopWithoutMaximise) {
  RECT frame{};
  ASSERT_TRUE(GetWindowRect(pelorin_.Window(), &frame));
  EXPECT_EQ(frame.left, kForm1.client.x);
  EXPECT_EQ(frame.top, kForm1.client.y);
  EXPECT_NE(ExtendedStyle() & WS_EX_TOPMOST, 0);
  EXPECT_TRUE(XStaysAbove(xWindow_));
  const LONG_PTR style = GetWindowLongPtrW(pelorin_.Window(), GWL_STYLE);
  EXPECT_EQ(style & WS_MAXIMIZEBOX, 0);
  EXPECT_NE(style & WS_MINIMIZEBOX, 0);
}

TEST_F(WindowFrameTest, SystemMenuHasNoSizeEntry) {
  const std::optional<std::vector<UINT>> commands = SystemMenuCommands(pelorin_.Window());
  ASSERT_TRUE(commands.has_value());
  auto has = [&](UINT command) {
    return std::find(commands->begin(), commands->end(), command) != commands->end();
  };
  // The menu read is the window's real one: its other entries are there.
  EXPECT_TRUE(has(SC_MOVE));
  EXPECT_TRUE(has(SC_MINIMIZE));
  EXPECT_TRUE(has(SC_CLOSE));
  EXPECT_FALSE(has(SC_SIZE));
}

// The first deactivation differs inside the window (the alpha is set for
// the first time), so it must come out the same as the later ones.
TEST_F(WindowFrameTest, TranslucentWhileAnotherApplicationIsActive) {
  const std::optional<std::uint64_t> other = FindXWindow(kOtherWindowTitle);
  ASSERT_TRUE(other.has_value());
  ASSERT_EQ(XOpacity(xWindow_), std::nullopt);
  for (int cycle = 0; cycle < 3; ++cycle) {
    SCOPED_TRACE(::testing::Message() << "cycle " << cycle);
    ASSERT_TRUE(XActivate(*other));
    ASSERT_TRUE(WaitUntil([&] { return XOpacity(xWindow_) == kInactiveOpacity; }))
        << "opacity " << XOpacity(xWindow_).value_or(0xffffffffu);
    BYTE alpha = 0;
    DWORD flags = 0;
    EXPECT_NE(ExtendedStyle() & WS_EX_LAYERED, 0);
    ASSERT_TRUE(GetLayeredWindowAttributes(pelorin_.Window(), nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 100);
    EXPECT_EQ(flags & LWA_ALPHA, static_cast<DWORD>(LWA_ALPHA));
    EXPECT_TRUE(XStaysAbove(xWindow_));
    EXPECT_NE(ExtendedStyle() & WS_EX_TOPMOST, 0);

    ASSERT_TRUE(XActivate(xWindow_));
    ASSERT_TRUE(WaitUntil([&] { return !XOpacity(xWindow_).has_value(); }))
        << "opacity " << XOpacity(xWindow_).value_or(0);
    EXPECT_EQ(ExtendedStyle() & WS_EX_LAYERED, 0);
    EXPECT_TRUE(XStaysAbove(xWindow_));
  }
}

// State: the window shown, active. Action: minimise it and restore it, five
// times; the window manager deactivates the application as it minimises the
// window. Expected: the same place and size each time, as Windows programs
// and as the X side see it, once the window manager has placed it again;
// opaque while active, and still 100 of 255 while another application is.
TEST_F(WindowFrameTest, MinimiseAndRestoreKeepPlaceSizeAndOpacity) {
  const std::optional<std::uint64_t> other = FindXWindow(kOtherWindowTitle);
  ASSERT_TRUE(other.has_value());
  const std::optional<Placement> shown = PlacementNow();
  ASSERT_TRUE(shown.has_value());
  for (int cycle = 0; cycle < 5; ++cycle) {
    SCOPED_TRACE(::testing::Message() << "cycle " << cycle);
    ASSERT_TRUE(XMinimise(xWindow_));
    ASSERT_TRUE(WaitUntil([&] { return IsIconic(pelorin_.Window()) != FALSE; }));
    ASSERT_TRUE(XActivate(xWindow_));
    std::optional<Placement> now;
    ASSERT_TRUE(WaitUntil([&] { return (now = PlacementNow()) == shown; }))
        << "placed at " << PlacementText(now) << ", not " << PlacementText(shown);
    ASSERT_TRUE(WaitUntil([&] { return !XOpacity(xWindow_).has_value(); }))
        << "opacity " << XOpacity(xWindow_).value_or(0);
  }
  ASSERT_TRUE(XActivate(*other));
  EXPECT_TRUE(WaitUntil([&] { return XOpacity(xWindow_) == kInactiveOpacity; }))
      << "opacity " << XOpacity(xWindow_).value_or(0xffffffffu);
  ASSERT_TRUE(XActivate(xWindow_));
  EXPECT_TRUE(WaitUntil([&] { return !XOpacity(xWindow_).has_value(); }))
      << "opacity " << XOpacity(xWindow_).value_or(0);
}

TEST_F(WindowFrameTest, AltF4EndsTheProgramWithExitCodeZero) {
  ASSERT_TRUE(XActivate(xWindow_));
  ASSERT_TRUE(XKey("alt+F4"));
  EXPECT_EQ(pelorin_.WaitForExit(), 0);
}

}  // namespace
}  // namespace pelorin::win32::testing
