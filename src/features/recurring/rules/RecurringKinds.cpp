#include "features/recurring/rules/RecurringKinds.h"

#include <QCoreApplication>

namespace fenlark::recurring {

namespace {

QString kindText(const char *text)
{
    return QCoreApplication::translate("RecurringKind", text);
}

} // namespace

RecurringKind recurringKind(std::string_view kind)
{
    using ui::RecurringTint;
    if (kind == "paycheck")
        return {kindText("Paycheck"), kindText("Paychecks"), kindText("Pay"), QStringLiteral("banknote"), RecurringTint::Paycheck};
    if (kind == "subscription")
        return {kindText("Subscription"), kindText("Subscriptions"), kindText("Subs"), QStringLiteral("repeat"),
                RecurringTint::Subscription};
    if (kind == "bill")
        return {kindText("Bill"), kindText("Bills"), kindText("Bills"), QStringLiteral("receipt-text"), RecurringTint::Bill};
    if (kind == "transfer")
        return {kindText("Transfer"), kindText("Transfers"), kindText("Transfers"), QStringLiteral("arrow-left-right"),
                RecurringTint::Transfer};
    return {kindText("Recurring"), kindText("Other recurring"), kindText("Other"), QStringLiteral("calendar-clock"),
            RecurringTint::Other};
}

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
