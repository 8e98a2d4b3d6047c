/*
 * Turns a rule's stored codes into the short texts shown for it. The codes are compared exactly,
 * case included, so "Merchant" finds no description. The deposit text goes through Qt's
 * translation under the "ReviewRule" context, while the two description lookups return their
 * English sentences directly.
 */
#include "backend/records/ReviewRule.h"

#include <QCoreApplication>

namespace fenlark::records {

std::string ReviewRule::depositEffectText() const
{
    if (action == "refund")
        return QCoreApplication::translate("ReviewRule", "deposits only").toStdString();
    // inflowKind counts only when the rule has no action at all: action "category" with inflowKind
    // "refund" gives an empty string, while no action with "refund" gives "deposits as refunds".
    if (!action) {
        if (inflowKind == "refund")
            return QCoreApplication::translate("ReviewRule", "deposits as refunds").toStdString();
        if (inflowKind == "income")
            return QCoreApplication::translate("ReviewRule", "deposits as income").toStdString();
    }
    return {};
}

std::optional<std::string> ReviewRule::matchTypeDescription(std::string_view matchType)
{
    if (matchType == "merchant")
        return "Matches transactions from this merchant, in any capitalization";
    if (matchType == "keyword")
        return "Matches any bank description containing this";
    if (matchType == "amount")
        return "Matches charges and deposits of exactly this amount, to the cent";
    return std::nullopt;
}

std::optional<std::string> ReviewRule::actionDescription(std::string_view action)
{
    if (action == "category")
        return "Always file it under the category you choose.";
    if (action == "transfer")
        return "Money moving between your own accounts or people. It won\u2019t count as spending or income.";
    if (action == "refund")
        return "Money coming back from a purchase. It nets against the spending category you choose instead of counting as "
               "income. Charges are left alone.";
    return std::nullopt;
}

} // namespace fenlark::records
