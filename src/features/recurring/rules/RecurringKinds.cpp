/*
 * Maps a series' raw kind text to its words, icon and tint, and to the key it is grouped by. Both
 * functions list the same four kinds by hand: one added to only one of them would be labelled as
 * itself but grouped as "other", or the reverse.
 */
#include "features/recurring/rules/RecurringKinds.h"

#include <QCoreApplication>

namespace fenlark::recurring {

namespace {

struct KindTr
{
    Q_DECLARE_TR_FUNCTIONS(RecurringKind)
};

} // namespace

RecurringKind recurringKind(std::string_view kind)
{
    if (kind == "paycheck")
        return {KindTr::tr("Paycheck"), KindTr::tr("Paychecks"), KindTr::tr("Pay"), QStringLiteral("banknote"), RecurringTint::Paycheck};
    if (kind == "subscription")
        return {KindTr::tr("Subscription"), KindTr::tr("Subscriptions"), KindTr::tr("Subs"), QStringLiteral("repeat"),
                RecurringTint::Subscription};
    if (kind == "bill")
        return {KindTr::tr("Bill"), KindTr::tr("Bills"), KindTr::tr("Bills"), QStringLiteral("receipt-text"), RecurringTint::Bill};
    if (kind == "transfer")
        return {KindTr::tr("Transfer"), KindTr::tr("Transfers"), KindTr::tr("Transfers"), QStringLiteral("arrow-left-right"),
                RecurringTint::Transfer};
    return {KindTr::tr("Recurring"), KindTr::tr("Other recurring"), KindTr::tr("Other"), QStringLiteral("calendar-clock"),
            RecurringTint::Other};
}

// The result views a string literal and never the argument, so it stays valid after the caller's
// text is gone.
std::string_view recurringKindKey(std::string_view kind)
{
    for (const std::string_view key : {"paycheck", "subscription", "bill", "transfer"})
        if (kind == key)
            return key;
    return "other";
}

bool isInflow(std::string_view direction)
{
    return direction == "inflow";
}

} // namespace fenlark::recurring
