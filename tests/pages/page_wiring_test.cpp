/*
 * Checks that the three page runners carry data between a window and the calculations. They read
 * entries, the unit index, the TOPIX 500 check box and the display characters through
 * PageControls, and write the status, results and notes back. FakeControls records each write in a
 * map, so a test can see which results a page wrote and that it touched none of another page's.
 */
#include "pages/page_wiring.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/calculation_rows.h"
#include "tests/user_texts.h"

namespace pelorin {
namespace {

// A window reduced to what the wiring reads and what it writes.
class FakeControls : public PageControls {
 public:
  std::map<Entry, std::string> entries;
  int unitIndex = 0;
  DisplayCharacters characters;
  // Starts non-empty so that an expected empty status shows the page wrote it rather than leaving
  // it alone.
  std::string status = "old";
  // insert_or_assign keeps the last shown value per result, so the map's size counts the distinct
  // results written.
  std::map<Result, ShownResult> results;
  std::map<Option, bool> options;
  std::map<Note, std::string> notes;

  std::string EntryText(Entry entry) const override {
    const auto found = entries.find(entry);
    return found == entries.end() ? std::string() : found->second;
  }
  bool OptionChecked(Option option) const override {
    const auto found = options.find(option);
    return found != options.end() && found->second;
  }
  int UnitIndex() const override { return unitIndex; }
  void ShowStatus(std::string_view message) override { status = message; }
  void ShowResult(Result result, const ShownResult& shown) override {
    results.insert_or_assign(result, shown);
  }
  void ShowNote(Note note, std::string_view text) override { notes.insert_or_assign(note, text); }
  DisplayCharacters CurrentDisplayCharacters() const override { return characters; }
};

TEST(PageWiringTest, QuantityPageReadsItsEntriesAndShowsItsResults) {
  FakeControls controls;
  controls.entries = {{Entry::kBuyingPower, "1000000"},
                      {Entry::kSharePrice, "1234"},
                      {Entry::kTakeProfitPercent, "abc"}};
  // Index 4 is the 100-share lot: 1,000,000 / 1234 allows 810 shares, rounded down to 800, costing
  // 987,200 and leaving 12,800.
  controls.unitIndex = 4;
  // The "." separator shows in "12.800". The take-profit "abc" above must not disturb this page.
  controls.characters = {".", ','};
  RunQuantityPage(controls);
  EXPECT_EQ(controls.status, "");
  // Exactly two results means the quantity page writes none of the other pages' results.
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
  // The share count is the quantity page's 800. 10 % above 1234 gives 1,357 and 5 % below gives
  // 1,172, so the profit is 123 × 800 = 98,400 and the loss -62 × 800 = -49,600; the
  // default-constructed characters group with ",".
  controls.unitIndex = 4;
  RunProfitLossPage(controls);
  EXPECT_EQ(controls.status, "");
  EXPECT_EQ(controls.results,
            (std::map<Result, ShownResult>{{Result::kTakeProfitPrice, {"1,357", 1357}},
                                           {Result::kStopLossPrice, {"1,172", 1172}},
                                           {Result::kProfit, {"98,400", 98400}},
                                           {Result::kLoss, {"-49,600", -49600}}}));
}

// The risk page reads its own entries, its check box and the quantity page's
// entries and unit, and writes its results and both notes; on every row of
// the shared table.
TEST(PageWiringTest, RiskPageReadsBothPagesAndShowsItsResultsAndNotes) {
  for (const rows::RiskRow& row : rows::kRiskRows) {
    SCOPED_TRACE(row.name);
    FakeControls controls;
    controls.entries = {{Entry::kRiskPercent, std::string(row.riskPercent)},
                        {Entry::kStopPrice, std::string(row.stopPrice)},
                        {Entry::kBuyingPower, std::string(row.buyingPower)},
                        {Entry::kSharePrice, std::string(row.sharePrice)},
                        {Entry::kTakeProfitPercent, "abc"}};
    controls.options[Option::kTopix500] = row.topix500;
    controls.unitIndex = row.unitIndex;
    RunRiskPage(controls);
    EXPECT_EQ(controls.status, row.status);
    const std::pair<Result, std::string_view> results[] = {
        {Result::kAllowedLoss, row.allowedLoss},
        {Result::kOrderableStop, row.orderableStop},
        {Result::kRiskTradableShares, row.tradableShares},
        {Result::kMoneyNeeded, row.moneyNeeded},
        {Result::kExpectedLoss, row.expectedLoss}};
    for (const auto& [result, text] : results) {
      EXPECT_EQ(controls.results[result].text, text) << static_cast<int>(result);
    }
    // Five results and no more: none of the other pages' results is written.
    EXPECT_EQ(controls.results.size(), std::size(results)) << "a result of another page";
    EXPECT_EQ(controls.notes, (std::map<Note, std::string>{
                                  {Note::kStopTick, std::string(row.tick)},
                                  {Note::kDecidingLimit, std::string(row.decidingLimit)}}));
  }
}

TEST(PageWiringTest, AMessageReachesTheStatusLine) {
  FakeControls controls;
  controls.entries = {{Entry::kBuyingPower, "-1050"}, {Entry::kSharePrice, "100"}};
  RunQuantityPage(controls);
  EXPECT_EQ(controls.status, user_texts::quantity_page::kBuyingPowerNegative);
  // The stop-loss entry stays unset and reads as empty text. The profit-loss page's message
  // replaces the quantity page's in the same status field.
  controls.entries[Entry::kTakeProfitPercent] = "abc";
  RunProfitLossPage(controls);
  EXPECT_EQ(controls.status, user_texts::profit_loss_page::kEnterPercents);
}

}  // namespace
}  // namespace pelorin
