#pragma once

#include "pelorin_driver.h"
#include "tests/calculation_rows.h"

// The shared calculation rows, entered into the real window as a user
// would enter them.
namespace pelorin::win32::testing {

// Whether a user can enter the row: a trading unit the window offers, and
// no entry longer than its field takes.
bool CanEnter(const rows::QuantityRow& row);
bool CanEnter(const rows::ProfitLossRow& row);
bool CanEnter(const rows::RiskRow& row);

// Fills in the row's entries and chooses its trading unit, which runs the
// quantity page's calculation when that changes the choice.
void FillIn(const PelorinProcess& pelorin, const rows::QuantityRow& row);
void FillIn(const PelorinProcess& pelorin, const rows::ProfitLossRow& row);
// ... and clicks the risk page's check box where it is not as the row has it.
void FillIn(const PelorinProcess& pelorin, const rows::RiskRow& row);

// Fills in the row and clicks the calculate button of the row's page;
// returns once the click is handled.
void Enter(const PelorinProcess& pelorin, const rows::QuantityRow& row);
void Enter(const PelorinProcess& pelorin, const rows::ProfitLossRow& row);
void Enter(const PelorinProcess& pelorin, const rows::RiskRow& row);

}  // namespace pelorin::win32::testing
