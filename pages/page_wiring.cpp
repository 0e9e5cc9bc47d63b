#include "pages/page_wiring.h"

#include "pages/profit_loss_calculation.h"
#include "pages/quantity_calculation.h"

namespace pelorin {

void RunQuantityPage(PageControls& controls) {
  const QuantityTexts texts = CalculateQuantity(
      {controls.EntryText("Edit1"), controls.EntryText("Edit2"), controls.UnitIndex()},
      controls.CurrentDisplayCharacters());
  controls.SetLabelText("Label20", texts.status);
  controls.SetLabelText("Label4", texts.tradableShares);
  controls.SetLabelText("Label22", texts.remainingPower);
}

void RunProfitLossPage(PageControls& controls) {
  const ProfitLossTexts texts = CalculateProfitLoss(
      {controls.EntryText("Edit3"), controls.EntryText("Edit4"), controls.EntryText("Edit1"),
       controls.EntryText("Edit2"), controls.UnitIndex()},
      controls.CurrentDisplayCharacters());
  controls.SetLabelText("Label20", texts.status);
  controls.SetLabelText("Label10", texts.takeProfitPrice);
  controls.SetLabelText("Label12", texts.stopLossPrice);
  controls.SetLabelText("Label16", texts.profit);
  controls.SetLabelText("Label18", texts.loss);
}

}  // namespace pelorin
