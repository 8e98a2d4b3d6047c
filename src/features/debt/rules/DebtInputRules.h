#pragma once

#include "features/debt/exports/DebtItem.h"

#include <QString>
#include <QStringList>

#include <optional>

// Which payoff inputs of a debt are missing or estimated, as the page, the plan sheet and the
// sidebar all read them.
namespace fenlark::debt {

// A debt's two key lists: the backend's when it sent them (even empty), else the fallbacks
// ("paymentDueDay" missing without a due day; "interestRate" estimated for an estimated rate).
struct DebtInputKeys
{
    QStringList missing;
    QStringList estimated;
};
DebtInputKeys debtInputKeys(const std::optional<QStringList> &missingFields, const std::optional<QStringList> &estimatedFields,
                            bool hasPaymentDueDay, bool hasEstimatedRate);
DebtInputKeys debtInputKeys(const DebtItem &debt);

enum class DebtInputState { Fine, Missing, Estimated };
DebtInputState debtRateState(const DebtInputKeys &keys);
// A minimum of zero or less counts as missing whatever the lists say.
DebtInputState debtPaymentState(const DebtInputKeys &keys, double minimumPayment);

// The rate or the minimum is missing or estimated.
bool debtNeedsInputs(const DebtInputKeys &keys, double minimumPayment);
bool debtNeedsInputs(const DebtItem &debt);
// Any of the keys the payoff engine works around is missing or estimated.
bool debtUsesAssumptions(const DebtItem &debt);
// Entries of both lists that are a term or a promotion end (a key in both counts twice).
int debtAttentionCount(const DebtItem &debt);
// "Add APR", "Confirm APR + payment", "Add APR · Confirm payment", ...; none when both are fine.
std::optional<QString> debtInputsPrompt(const DebtItem &debt);
// A debt has assumptions when either resolved list has a key.
bool debtHasAssumptions(const DebtItem &debt);

} // namespace fenlark::debt
