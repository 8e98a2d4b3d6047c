#pragma once

#include "localbackend/functions/debt/PayoffEngine.h"

#include <QJsonObject>
#include <QList>

#include <span>
#include <string>

namespace fenlark::localbackend::payoff {

// The simulation's answer as JSON text: the run's totals, then each month's row of every debt
// in `list`'s order (`engine[i]` is `list[i]`'s input). Fifty debts over forty years are 24,000
// rows, so the text is sized from the run's length and its first month, and written once.
std::string simulationText(const QList<QJsonObject> &list, std::span<const Debt> engine, Method method, double extra);

} // namespace fenlark::localbackend::payoff
