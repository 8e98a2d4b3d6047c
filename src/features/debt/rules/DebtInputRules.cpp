/*
 * Works out which payoff inputs of a debt are missing or estimated and words the prompt that asks
 * for them. debtInputKeys settles the two key lists first, and the states, counts and prompt are
 * all read from its result. Missing is tested before estimated, so a key in both lists reads as
 * missing. Nothing is cached: each question about a debt resolves its lists again.
 */
#include "features/debt/rules/DebtInputRules.h"

#include "backend/records/QtText.h"

#include <QCoreApplication>

#include <array>

namespace fenlark::debt {

namespace {

struct InputsTr
{
    Q_DECLARE_TR_FUNCTIONS(DebtInputs)
};

const QString kRate = QStringLiteral("interestRate");
const QString kPayment = QStringLiteral("minimumPayment");

std::optional<QStringList> keysOf(const std::optional<std::vector<records::Text>> &list)
{
    // An absent list must stay absent rather than turn empty: debtInputKeys falls back only for an
    // absent one, while an empty one means that no key applies.
    if (!list)
        return std::nullopt;
    QStringList keys;
    keys.reserve(qsizetype(list->size()));
    for (const records::Text &key : *list)
        keys << records::qstr(key);
    return keys;
}

bool isPayoffInput(const QString &key)
{
    // "paymentDueDay" is not among these, so a debt that lacks only its due day has assumptions by
    // debtHasAssumptions but uses none by debtUsesAssumptions.
    static const std::array<QString, 4> inputs{kRate, kPayment, QStringLiteral("termMonths"), QStringLiteral("promoAprEndDate")};
    return std::find(inputs.begin(), inputs.end(), key) != inputs.end();
}

} // namespace

DebtInputKeys debtInputKeys(const std::optional<QStringList> &missingFields, const std::optional<QStringList> &estimatedFields,
                            bool hasPaymentDueDay, bool hasEstimatedRate)
{
    DebtInputKeys keys;
    // Each list falls back on its own, so one that was sent does not suppress the other's
    // fallback. With neither list, no due day and an estimated rate, "paymentDueDay" is missing
    // and "interestRate" estimated.
    keys.missing = missingFields.value_or(hasPaymentDueDay ? QStringList() : QStringList{QStringLiteral("paymentDueDay")});
    keys.estimated = estimatedFields.value_or(hasEstimatedRate ? QStringList{kRate} : QStringList());
    return keys;
}

DebtInputKeys debtInputKeys(const DebtItem &debt)
{
    // An absent estimate flag counts as a rate that is not estimated.
    return debtInputKeys(keysOf(debt.missingFields), keysOf(debt.estimatedFields), debt.paymentDueDay.has_value(),
                         debt.hasEstimatedRate.value_or(false));
}

DebtInputState debtRateState(const DebtInputKeys &keys)
{
    if (keys.missing.contains(kRate))
        return DebtInputState::Missing;
    return keys.estimated.contains(kRate) ? DebtInputState::Estimated : DebtInputState::Fine;
}

DebtInputState debtPaymentState(const DebtInputKeys &keys, double minimumPayment)
{
    // A minimum that is not a positive number (NaN included) cannot be planned with.
    if (keys.missing.contains(kPayment) || !(minimumPayment > 0))
        return DebtInputState::Missing;
    return keys.estimated.contains(kPayment) ? DebtInputState::Estimated : DebtInputState::Fine;
}

bool debtNeedsInputs(const DebtInputKeys &keys, double minimumPayment)
{
    return debtRateState(keys) != DebtInputState::Fine || debtPaymentState(keys, minimumPayment) != DebtInputState::Fine;
}

bool debtNeedsInputs(const DebtItem &debt) { return debtNeedsInputs(debtInputKeys(debt), debt.minimumPayment); }

bool debtUsesAssumptions(const DebtItem &debt)
{
    const DebtInputKeys keys = debtInputKeys(debt);
    return std::any_of(keys.missing.begin(), keys.missing.end(), isPayoffInput) ||
           std::any_of(keys.estimated.begin(), keys.estimated.end(), isPayoffInput);
}

int debtAttentionCount(const DebtItem &debt)
{
    const DebtInputKeys keys = debtInputKeys(debt);
    int count = 0;
    // The rate and the minimum are not counted, since debtInputsPrompt covers those. "termMonths"
    // in both lists plus "promoAprEndDate" in one gives 3.
    for (const QStringList *list : {&keys.missing, &keys.estimated})
        for (const QString &key : *list)
            count += key == QLatin1String("termMonths") || key == QLatin1String("promoAprEndDate") ? 1 : 0;
    return count;
}

std::optional<QString> debtInputsPrompt(const DebtItem &debt)
{
    using S = DebtInputState;
    const DebtInputKeys keys = debtInputKeys(debt);
    const S rate = debtRateState(keys);
    const S payment = debtPaymentState(keys, debt.minimumPayment);
    if (rate == S::Fine && payment == S::Fine)
        return std::nullopt;
    if (payment == S::Fine)
        return rate == S::Missing ? InputsTr::tr("Add APR") : InputsTr::tr("Confirm APR");
    if (rate == S::Fine)
        return payment == S::Missing ? InputsTr::tr("Add payment") : InputsTr::tr("Confirm payment");
    // Past the returns above neither input is fine, so equal states mean both missing or both
    // estimated. If they differ, one is missing and the other estimated, and the rate alone tells
    // which text fits.
    if (rate == payment)
        return rate == S::Missing ? InputsTr::tr("Add APR + payment") : InputsTr::tr("Confirm APR + payment");
    return rate == S::Missing ? InputsTr::tr("Add APR · Confirm payment") : InputsTr::tr("Confirm APR · Add payment");
}

bool debtHasAssumptions(const DebtItem &debt)
{
    const DebtInputKeys keys = debtInputKeys(debt);
    return !keys.missing.isEmpty() || !keys.estimated.isEmpty();
}

} // namespace fenlark::debt
