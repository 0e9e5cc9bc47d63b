// The frame of the real pelorin.exe as Windows programs and the X side see
// it: its place, staying on top, the system menu without Size, translucency
// while another application is active, and the end of the program.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "in_process_probe.h"
#include "pelorin_window_fixture.h"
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
  }

  LONG_PTR ExtendedStyle() const { return GetWindowLongPtrW(pelorin_.Window(), GWL_EXSTYLE); }

  std::uint64_t xWindow_ = 0;
};

TEST_F(WindowFrameTest, StandsAtItsPlaceOnTopWithoutMaximise) {
  RECT frame{};
  ASSERT_TRUE(GetWindowRect(pelorin_.Window(), &frame));
  EXPECT_EQ(frame.left, 194);
  EXPECT_EQ(frame.top, 111);
  EXPECT_EQ(frame.right - frame.left, 322);
  EXPECT_EQ(frame.bottom - frame.top, 327);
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

TEST_F(WindowFrameTest, AltF4EndsTheProgramWithExitCodeZero) {
  ASSERT_TRUE(XActivate(xWindow_));
  ASSERT_TRUE(XKey("alt+F4"));
  EXPECT_EQ(pelorin_.WaitForExit(), 0);
}

}  // namespace
}  // namespace pelorin::win32::testing
