#include "pages/page_wiring.h"

#include "pages/profit_loss_calculation.h"
#include "pages/quantity_calculation.h"

namespace pelorin {

void RunQuantityPage(PageControls& controls) {
  const QuantityOutcome outcome =
      CalculateQuantity({controls.EntryText(Entry::kBuyingPower),
                         controls.EntryText(Entry::kSharePrice), controls.UnitIndex()},
                        controls.CurrentDisplayCharacters());
  controls.ShowStatus(outcome.status);
  controls.ShowResult(Result::kTradableShares, outcome.tradableShares);
  controls.ShowResult(Result::kRemainingPower, outcome.remainingPower);
}

void RunProfitLossPage(PageControls& controls) {
  const ProfitLossOutcome outcome = CalculateProfitLoss(
      {controls.EntryText(Entry::kTakeProfitPercent), controls.EntryText(Entry::kStopLossPercent),
       controls.EntryText(Entry::kBuyingPower), controls.EntryText(Entry::kSharePrice),
       controls.UnitIndex()},
      controls.CurrentDisplayCharacters());
  controls.ShowStatus(outcome.status);
  controls.ShowResult(Result::kTakeProfitPrice, outcome.takeProfitPrice);
  controls.ShowResult(Result::kStopLossPrice, outcome.stopLossPrice);
  controls.ShowResult(Result::kProfit, outcome.profit);
  controls.ShowResult(Result::kLoss, outcome.loss);
}

}  // namespace pelorin
