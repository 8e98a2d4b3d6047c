/*
 * Declares plain value inputs for the sidebar's debt status and the one function that judges them,
 * so the rule can run without the store itself.
 */
#pragma once

#include "features/debt/exports/DebtKinds.h"
#include "navigation/RailStatus.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The debt line of the sidebar, from the few values of the debt store it reads.
namespace fenlark::debt::status {

using navigation::RailStatus;

struct Debt
{
    bool isActive = true;
    double minimumPayment = 0;
    std::optional<double> paymentDueDay;
    std::optional<bool> hasEstimatedRate;
    std::optional<QStringList> missingFields;
    std::optional<QStringList> estimatedFields;
};

// `debtFreeDate` is read only when `allPaidOff` is true.
struct PayoffRun
{
    bool allPaidOff = false;
    std::optional<QString> debtFreeDate; // "yyyy-MM-dd"
};

struct PayoffComparison
{
    PayoffRun avalanche;
    PayoffRun snowball;
    DebtStrategy recommended = DebtStrategy::Avalanche;
};

// No value means there is nothing to show yet, which differs from a warning status.
std::optional<RailStatus> debtStatus(bool hasLoadedDebts, const std::vector<Debt> &debts,
                                     const std::optional<PayoffComparison> &comparison,
                                     std::optional<DebtStrategy> savedStrategy);

} // namespace fenlark::debt::status
