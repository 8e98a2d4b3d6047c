#pragma once

#include "backend/records/DecodeError.h"
#include "features/debt/records/DebtSimulation.h"
#include "platform/core/Expected.h"

#include <string_view>

namespace fenlark::debt {

// A simulation read straight off its text, as the record codec would decode it (the same keys
// required, the same kinds, the same errors), without building the document first: a plan of
// fifty debts over forty years is 24,000 rows. Keys the record does not hold are passed over
// unread. `padded` says that simdjson's padding follows the text, so it is read in place.
Expected<DebtSimulation, records::DecodeError> readDebtSimulation(std::string_view json, bool padded = false);

} // namespace fenlark::debt
