// The window on a Wayland compositor, where a client can set neither its
// opacity nor its place in the stacking order. Changes of focus ask for
// neither there, so Qt has nothing to warn about (window_test_main fails a
// test on any Qt warning).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>

#include "shell/qt/form1.h"

namespace {

TEST(WaylandWindow, FocusChangesAskForNoTranslucency) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  for (int change = 0; change < 3; ++change) {
    form.FormDeactivate();
    form.FormActivate();
  }
  EXPECT_DOUBLE_EQ(form.windowOpacity(), 1.0);
}

}  // namespace
