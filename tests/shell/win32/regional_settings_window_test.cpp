// The real pelorin.exe when the user changes the regional settings while it
// runs: it reads the separators again on the system's notice, so the next
// calculation groups with the new thousands separator, and the results it
// already shows keep theirs.
//
// Wine reads the user's locale settings once per program and never again,
// so the test changes them from within pelorin.exe (SetLocaleInfoW through
// the in-process probe), which is what every program sees on Windows; the
// notice is the broadcast a control panel sends.
#include "in_process_probe.h"
#include "pelorin_window_fixture.h"
#include "scoped_user_setting.h"
#include "window/form_roles.h"

namespace pelorin::win32::testing {
namespace {

constexpr wchar_t kInternational[] = L"Control Panel\\International";
const ControlIndex kTradableShares = form::ControlsOf(Result::kTradableShares).label;
const ControlIndex kRemainingPower = form::ControlsOf(Result::kRemainingPower).label;

class RegionalSettingsWindowTest : public PelorinWindowTest {
 protected:
  // Shows a row whose results have thousands separators.
  void CalculateLargeRow() const {
    SetText(form::ControlOf(Entry::kBuyingPower), "3000000000");
    SetText(form::ControlOf(Entry::kSharePrice), "1234");
    ChooseUnit(6);
    Click(form::kQuantityButton);
  }

  // Put back for the programs that start after this test, which would read
  // what the program wrote.
  ScopedUserSetting thousands_{kInternational, L"sThousand"};
  ScopedUserSetting decimal_{kInternational, L"sDecimal"};
};

TEST_F(RegionalSettingsWindowTest, NextCalculationUsesTheChangedSeparators) {
  CalculateLargeRow();
  ASSERT_TRUE(Shows(kTradableShares, "2,431,000"));
  ASSERT_TRUE(Shows(kRemainingPower, "146,000"));

  ASSERT_TRUE(SetSeparatorsWithin(pelorin_.Window(), L'.', L','));
  DWORD_PTR ignored = 0;
  // Returns when every window, pelorin's among them, has handled the notice.
  ASSERT_NE(
      SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                          SMTO_ABORTIFHUNG, static_cast<UINT>(kBound.count()), &ignored),
      0);
  EXPECT_EQ(Text(kTradableShares), "2,431,000");
  EXPECT_EQ(Text(kRemainingPower), "146,000");

  CalculateLargeRow();
  EXPECT_TRUE(Shows(kTradableShares, "2.431.000"));
  EXPECT_TRUE(Shows(kRemainingPower, "146.000"));
}

}  // namespace
}  // namespace pelorin::win32::testing
