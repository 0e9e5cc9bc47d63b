/*
 * Turns each calculation row into (entry, text) pairs and drives the running window with them. The
 * inner CanEnter checks the pairs and the unit index against the form description. The inner
 * FillIn types the texts in and then clicks the trading unit. The public overloads pick the pairs
 * by row type, and Enter adds the click on the page's calculate button.
 */
#include "row_entry.h"

#include <utility>
#include <vector>

#include "window/form_lookup.h"
#include "window/form_roles.h"

namespace pelorin::win32::testing {
namespace {

using Entries = std::vector<std::pair<Entry, std::string_view>>;

Entries EntriesOf(const rows::QuantityRow& row) {
  return {{Entry::kBuyingPower, row.buyingPower}, {Entry::kSharePrice, row.sharePrice}};
}

Entries EntriesOf(const rows::ProfitLossRow& row) {
  return {{Entry::kBuyingPower, row.buyingPower},
          {Entry::kSharePrice, row.sharePrice},
          {Entry::kTakeProfitPercent, row.takeProfitPercent},
          {Entry::kStopLossPercent, row.stopLossPercent}};
}

Entries EntriesOf(const rows::RiskRow& row) {
  return {{Entry::kBuyingPower, row.buyingPower},
          {Entry::kSharePrice, row.sharePrice},
          {Entry::kRiskPercent, row.riskPercent},
          {Entry::kStopPrice, row.stopPrice}};
}

bool CanEnter(int unitIndex, const Entries& entries) {
  // The unit index must name an item of the unit group: with three items only 0, 1 and 2 pass, and
  // a negative index never does.
  const auto units = static_cast<int>(Describe(form::kUnitGroup).items.size());
  if (unitIndex < 0 || unitIndex >= units) {
    return false;
  }
  for (const auto& [entry, text] : entries) {
    // Lengths are counted in the wide characters Widen gives, not in the bytes of the row's text,
    // and each entry is checked against its own control's maxLength.
    if (static_cast<int>(Widen(text).size()) > Describe(form::ControlOf(entry)).maxLength) {
      return false;
    }
  }
  return true;
}

void FillIn(const PelorinProcess& pelorin, int unitIndex, const Entries& entries) {
  for (const auto& [entry, text] : entries) {
    // All texts go in before the unit is clicked, so a calculation the click sets off sees the
    // row's entries.
    pelorin.SetText(IdOf(form::ControlOf(entry)), text);
  }
  pelorin.Click(ItemIdOf(form::kUnitGroup, unitIndex));
}

}  // namespace

bool CanEnter(const rows::QuantityRow& row) {
  return CanEnter(row.unitIndex, EntriesOf(row));
}

bool CanEnter(const rows::ProfitLossRow& row) {
  return CanEnter(row.unitIndex, EntriesOf(row));
}

bool CanEnter(const rows::RiskRow& row) {
  return CanEnter(row.unitIndex, EntriesOf(row));
}

void FillIn(const PelorinProcess& pelorin, const rows::QuantityRow& row) {
  FillIn(pelorin, row.unitIndex, EntriesOf(row));
}

void FillIn(const PelorinProcess& pelorin, const rows::ProfitLossRow& row) {
  FillIn(pelorin, row.unitIndex, EntriesOf(row));
}

void FillIn(const PelorinProcess& pelorin, const rows::RiskRow& row) {
  FillIn(pelorin, row.unitIndex, EntriesOf(row));
  const int topix500 = IdOf(form::ControlOf(Option::kTopix500));
  // A click toggles the box, so its state is read first and it is clicked only when it differs
  // from the row.
  const bool checked = SendMessageW(pelorin.Control(topix500), BM_GETCHECK, 0, 0) == BST_CHECKED;
  if (checked != row.topix500) {
    pelorin.Click(topix500);
  }
}

void Enter(const PelorinProcess& pelorin, const rows::QuantityRow& row) {
  FillIn(pelorin, row);
  pelorin.Click(IdOf(form::kQuantityButton));
}

void Enter(const PelorinProcess& pelorin, const rows::ProfitLossRow& row) {
  FillIn(pelorin, row);
  pelorin.Click(IdOf(form::kProfitLossButton));
}

void Enter(const PelorinProcess& pelorin, const rows::RiskRow& row) {
  FillIn(pelorin, row);
  pelorin.Click(IdOf(form::kRiskButton));
}

}  // namespace pelorin::win32::testing
