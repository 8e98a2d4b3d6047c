#pragma once

#include "localbackend/functions/FunctionTable.h"

#include <QJsonObject>

namespace fenlark::localbackend::accounts {

// The household's net worth and each visible account's balance at the days of a range ("range",
// "asOf"), written straight as the answer's text.
TextResult getNetWorthHistory(CallContext &ctx, const QJsonObject &args);

} // namespace fenlark::localbackend::accounts
