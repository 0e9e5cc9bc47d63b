#include "pages/page_wiring.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/user_texts.h"

namespace pelorin {
namespace {

// A window reduced to what the wiring reads and what it writes.
class FakeControls : public PageControls {
 public:
  std::map<Entry, std::string> entries;
  int unitIndex = 0;
  DisplayCharacters characters;
  std::string status = "old";
  std::map<Result, ShownResult> results;

  std::string EntryText(Entry entry) const override {
    const auto found = entries.find(entry);
    return found == entries.end() ? std::string() : found->second;
  }
  int UnitIndex() const override { return unitIndex; }
  void ShowStatus(std::string_view message) override { status = message; }
  void ShowResult(Result result, const ShownResult& shown) override {
    results.insert_or_assign(result, shown);
  }
  DisplayCharacters CurrentDisplayCharacters() const override { return characters; }
};

TEST(PageWiringTest, QuantityPageReadsItsEntriesAndShowsItsResults) {
  FakeControls controls;
  controls.entries = {{Entry::kBuyingPower, "1000000"},
                      {Entry::kSharePrice, "1234"},
                      {Entry::kTakeProfitPercent, "abc"}};
  controls.unitIndex = 4;
  controls.characters = {".", ','};
  RunQuantityPage(controls);
  EXPECT_EQ(controls.status, "");
  EXPECT_EQ(controls.results,
            (std::map<Result, ShownResult>{{Result::kTradableShares, {"800", 800}},
                                           {Result::kRemainingPower, {"12.800", 12800}}}));
}

TEST(PageWiringTest, ProfitLossPageReadsBothPagesAndShowsItsResults) {
  FakeControls controls;
  controls.entries = {{Entry::kBuyingPower, "1000000"},
                      {Entry::kSharePrice, "1234"},
                      {Entry::kTakeProfitPercent, "10"},
                      {Entry::kStopLossPercent, "5"}};
  controls.unitIndex = 4;
  RunProfitLossPage(controls);
  EXPECT_EQ(controls.status, "");
  EXPECT_EQ(controls.results,
            (std::map<Result, ShownResult>{{Result::kTakeProfitPrice, {"1,357", 1357}},
                                           {Result::kStopLossPrice, {"1,172", 1172}},
                                           {Result::kProfit, {"98,400", 98400}},
                                           {Result::kLoss, {"-49,600", -49600}}}));
}

TEST(PageWiringTest, AMessageReachesTheStatusLine) {
  FakeControls controls;
  controls.entries = {{Entry::kBuyingPower, "-1050"}, {Entry::kSharePrice, "100"}};
  RunQuantityPage(controls);
  EXPECT_EQ(controls.status, user_texts::quantity_page::kBuyingPowerNegative);
  controls.entries[Entry::kTakeProfitPercent] = "abc";
  RunProfitLossPage(controls);
  EXPECT_EQ(controls.status, user_texts::profit_loss_page::kEnterPercents);
}

}  // namespace
}  // namespace pelorin
