// The check that ties the unit group's items in the window description to
// the calculations' trading units: which pairs it lets through.
#include "window/trading_unit_items.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "pages/trading_unit.h"

namespace pelorin {
namespace {

// One list of unit items for the check, the answer it is expected to give, and `what`, the text
// that names the case when it fails.
struct ItemsCase {
  const char* what;
  std::vector<std::string_view> items;
  bool named;
};

TEST(TradingUnitItemsTest, EachItemBeginsWithItsUnitsShares) {
  // The trading-unit items in the order the window lists them; the first case expects the check to
  // accept this exact list against kTradingUnits.
  const std::vector<std::string_view> window = {"1株",   "5株",   "10株",  "50株",
                                                "100株", "500株", "1000株"};
  // Each case after the second changes one thing in the window's list. The second shows that only
  // the leading ASCII digits are compared, so a space and a word, another word, or nothing at all
  // may follow them.
  const ItemsCase cases[] = {
      {"the window's own items", window, true},
      {"another word after the number",
       {"1 lot", "5", "10枚", "50株", "100株", "500株", "1000株"},
       true},
      {"a changed number", {"1株", "5株", "10株", "50株", "200株", "500株", "1000株"}, false},
      {"a number that only begins like the unit",
       {"1株", "5株", "10株", "50株", "1000株", "500株", "1000株"},
       false},
      {"two items swapped", {"1株", "5株", "10株", "50株", "500株", "100株", "1000株"}, false},
      {"an item missing", {"1株", "5株", "10株", "50株", "100株", "500株"}, false},
      {"an item too many",
       {"1株", "5株", "10株", "50株", "100株", "500株", "1000株", "5000株"},
       false},
      {"an item without a number",
       {"株", "5株", "10株", "50株", "100株", "500株", "1000株"},
       false},
      {"full-width digits", {"１株", "5株", "10株", "50株", "100株", "500株", "1000株"}, false},
      {"more digits than a unit has",
       {"0000000001株", "5株", "10株", "50株", "100株", "500株", "1000株"},
       false},
  };
  for (const ItemsCase& c : cases) {
    // `what` is streamed into the expectation, so a failure names its case while the loop goes on
    // through the rest.
    EXPECT_EQ(ItemsNameTradingUnits(c.items, kTradingUnits), c.named) << c.what;
  }
}

}  // namespace
}  // namespace pelorin
