#pragma once

#include "localbackend/functions/FunctionTable.h"

namespace fenlark::localbackend::categories {

// What "budgets:setBudget" does with `args`, with all its checks, for a write that sets a budget
// on the caller's behalf inside another function (the assistant's budget cards). The caller's
// role is the calling function's to check.
FunctionResult setBudgetAsCaller(CallContext &ctx, const QJsonObject &args);

} // namespace fenlark::localbackend::categories
