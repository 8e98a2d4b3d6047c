/*
 * Turns a tint number from QML into the theme's colour for it, and lets a valid fixed colour take
 * precedence over the tint.
 */
#include "features/recurring/page/RecurringPalette.h"

namespace fenlark::recurring {

RecurringPalette *RecurringPalette::create(QQmlEngine *engine, QJSEngine *)
{
    const ui::Theme *theme = registeredTheme(engine);
    return theme ? new RecurringPalette(*theme) : nullptr;
}

QColor RecurringPalette::tint(int tint) const
{
    switch (RecurringTint(tint)) {
    case RecurringTint::Paycheck:
        return paycheck();
    case RecurringTint::Subscription:
        return subscription();
    case RecurringTint::Bill:
        return bill();
    case RecurringTint::Transfer:
        return transfer();
    case RecurringTint::Other:
        // There is no default label, so compiler switch warnings can point out a new tint without
        // a case.
        break;
    }
    return other();
}

QColor RecurringPalette::tintOr(int tint, const QColor &fixed) const
{
    return fixed.isValid() ? fixed : this->tint(tint);
}

} // namespace fenlark::recurring
