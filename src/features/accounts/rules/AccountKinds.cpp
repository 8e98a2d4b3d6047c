/*
 * Maps account types, card usage and date texts to what the accounts page shows, each by a lookup
 * that has a fallback for values it does not recognise.
 */
#include "features/accounts/rules/AccountKinds.h"

#include "features/accounts/rules/AccountsText.h"
#include "ui/DateText.h"
#include "ui/kit/UtilizationText.h"

#include <QDate>

namespace fenlark::accounts {

KindTint typeTint(records::AccountType type)
{
    if (type == records::AccountType::CreditCard)
        return KindTint::Accent;
    if (type == records::AccountType::Savings)
        return KindTint::Positive;
    if (type == records::AccountType::Investment)
        return KindTint::Investment;
    if (type == records::AccountType::Loan)
        return KindTint::Warning;
    if (type == records::AccountType::Asset)
        return KindTint::Asset;
    // Types not named above share the neutral tint, so a newly added type lands here until it gets
    // its own branch.
    return KindTint::Neutral;
}

Utilisation creditUtilisation(double balance, double limit)
{
    const ui::kit::CreditUtilization use = ui::kit::creditUtilization(balance, limit);
    // Negative and Warning carry over; any other shared tone becomes Positive.
    const AccountTone::Value tone = use.tone == ui::PageTone::Negative  ? AccountTone::Negative
                                  : use.tone == ui::PageTone::Warning   ? AccountTone::Warning
                                                                        : AccountTone::Positive;
    return {use.text, tone};
}

QString accountsDateLabel(const QString &text, bool withYear)
{
    // Only the first ten characters are read, so a time after the day is ignored. Text that is not
    // a day comes back whole, not cut.
    const QDate day = ui::DateText::dayOfKey(QStringView(text).left(10));
    if (!day.isValid())
        return text;
    return withYear ? ui::DateText::dayWithYear(day) : ui::DateText::day(day);
}

} // namespace fenlark::accounts
