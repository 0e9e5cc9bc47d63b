// The entries of the real pelorin.exe take no input method: none has an
// input context, through which a Japanese input method left on would write
// full-width digits. Keys still type into each, and full-width digits pasted
// from elsewhere are still refused with the page's message.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clipboard_probe.h"
#include "in_process_probe.h"
#include "pelorin_window_fixture.h"
#include "tests/user_texts.h"
#include "window/form_lookup.h"

namespace pelorin::win32::testing {
namespace {

std::vector<ControlIndex> EveryEntry() {
  std::vector<ControlIndex> entries;
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    if (kForm1.controls[i].kind == WidgetKind::kEdit) {
      entries.push_back(static_cast<ControlIndex>(i));
    }
  }
  return entries;
}

class InputMethodWindowTest : public PelorinWindowTest {
 protected:
  // Ctrl+Tab, as a user goes round the pages, until the control's page shows.
  void ShowPageOf(ControlIndex control) {
    const HWND page = pelorin_.Control(IdOf(Pages().at(PageOf(control))));
    for (std::size_t i = 0; i < Pages().size() && !IsWindowVisible(page); ++i) {
      pelorin_.Press({{VK_TAB, kCtrl}});
      WaitUntil([&] { return IsWindowVisible(page) != FALSE; });
    }
    ASSERT_TRUE(IsWindowVisible(page)) << "Ctrl+Tab never showed " << Describe(control).name;
  }

  // Tab, as a user goes round the page's stops, until the control has the
  // focus.
  void TabTo(ControlIndex control) {
    const int id = IdOf(control);
    for (std::size_t i = 0; i < kForm1.controls.size() && FocusedId() != id; ++i) {
      const int before = FocusedId();
      pelorin_.Press({{VK_TAB}});
      WaitUntil([&] { return FocusedId() != before; });
    }
    ASSERT_TRUE(FocusIsOn(id)) << "Tab never reached " << Describe(control).name;
  }

  // Pastes the text into the entry with Ctrl+V, from the clipboard.
  void Paste(ControlIndex entry, std::wstring_view text) {
    ASSERT_TRUE(PutOnTheClipboard(text));
    ASSERT_NO_FATAL_FAILURE(TabTo(entry));
    pelorin_.Press({{'V', kCtrl}});
  }
};

TEST_F(InputMethodWindowTest, NoEntryHasAnInputContext) {
  // The probe sees an input context where there is one: the button keeps
  // the one every window of the program starts with.
  ASSERT_EQ(HasInputContext(pelorin_.Window(), IdOf(form::kQuantityButton)),
            std::optional<bool>(true));
  for (const ControlIndex entry : EveryEntry()) {
    EXPECT_EQ(HasInputContext(pelorin_.Window(), IdOf(entry)), std::optional<bool>(false))
        << Describe(entry).name;
  }
}

TEST_F(InputMethodWindowTest, KeysStillTypeIntoEachEntry) {
  for (const ControlIndex entry : EveryEntry()) {
    SCOPED_TRACE(Describe(entry).name);
    ASSERT_NO_FATAL_FAILURE(ShowPageOf(entry));
    ASSERT_NO_FATAL_FAILURE(TabTo(entry));
    pelorin_.Type(L"-1");
    EXPECT_TRUE(Shows(entry, "-1"));
  }
}

TEST_F(InputMethodWindowTest, PastedFullWidthDigitsAreStillRefused) {
  namespace texts = user_texts;
  SetText(form::ControlOf(Entry::kSharePrice), "1234");
  ASSERT_NO_FATAL_FAILURE(Paste(form::ControlOf(Entry::kBuyingPower), L"５００"));
  ASSERT_TRUE(Shows(form::ControlOf(Entry::kBuyingPower), "５００"));
  pelorin_.Press({{VK_RETURN}});
  EXPECT_TRUE(Shows(form::kStatusLine, texts::quantity_page::kEnterIntegers));

  SetText(form::ControlOf(Entry::kBuyingPower), "1000000");
  SetText(form::ControlOf(Entry::kStopLossPercent), "5");
  ASSERT_NO_FATAL_FAILURE(ShowPageOf(form::ControlOf(Entry::kTakeProfitPercent)));
  ASSERT_NO_FATAL_FAILURE(Paste(form::ControlOf(Entry::kTakeProfitPercent), L"１０"));
  ASSERT_TRUE(Shows(form::ControlOf(Entry::kTakeProfitPercent), "１０"));
  pelorin_.Press({{VK_RETURN}});
  EXPECT_TRUE(Shows(form::kStatusLine, texts::profit_loss_page::kEnterPercents));
}

}  // namespace
}  // namespace pelorin::win32::testing
