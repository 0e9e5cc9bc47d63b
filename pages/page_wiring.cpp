/*
 * Connects each page's button to its calculation. Each Run function copies the entry texts and
 * unit index it needs out of a PageControls and passes them, with the current display characters,
 * to a calculation that depends on its arguments alone. It then writes the outcome back through
 * the same interface. The window is therefore read completely before any status or result is
 * written.
 */
#include "pages/page_wiring.h"

#include "pages/profit_loss_calculation.h"
#include "pages/quantity_calculation.h"
#include "pages/risk_calculation.h"

namespace pelorin {

void RunQuantityPage(PageControls& controls) {
  const QuantityOutcome outcome =
      CalculateQuantity({controls.EntryText(Entry::kBuyingPower),
                         controls.EntryText(Entry::kSharePrice), controls.UnitIndex()},
                        controls.CurrentDisplayCharacters());
  // The status is written on every run, and it is empty when the calculation had nothing to
  // report.
  controls.ShowStatus(outcome.status);
  // Every result is passed on, blank ones included, so each box receives this run's value.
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

// Written in the order the page reads from top to bottom, each note after the
// result it explains, which is the order a screen reader tells them in.
void RunRiskPage(PageControls& controls) {
  // OptionChecked supplies the tick-table flag, the only option any page reads.
  const RiskOutcome outcome = CalculateRisk(
      {controls.EntryText(Entry::kRiskPercent), controls.EntryText(Entry::kStopPrice),
       controls.OptionChecked(Option::kTopix500), controls.EntryText(Entry::kBuyingPower),
       controls.EntryText(Entry::kSharePrice), controls.UnitIndex()},
      controls.CurrentDisplayCharacters());
  controls.ShowStatus(outcome.status);
  controls.ShowResult(Result::kAllowedLoss, outcome.allowedLoss);
  controls.ShowResult(Result::kOrderableStop, outcome.orderableStop);
  controls.ShowNote(Note::kStopTick, outcome.tick);
  controls.ShowResult(Result::kRiskTradableShares, outcome.tradableShares);
  controls.ShowResult(Result::kMoneyNeeded, outcome.moneyNeeded);
  controls.ShowResult(Result::kExpectedLoss, outcome.expectedLoss);
  // This note is empty when the risk calculation stopped with a message or found no trading unit.
  controls.ShowNote(Note::kDecidingLimit, outcome.decidingLimit);
}

}  // namespace pelorin
