/*
 * Settles small display choices for the debt page from plain values. An unrecognised saved method,
 * a percentage that is not finite and an unlisted action kind each lead to a fallback rather than
 * an error. The functions do not depend on each other and keep no state.
 */
#include "features/debt/rules/DebtPageRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fenlark::debt {

records::Spelled<DebtStrategy> debtStrategyOf(const std::optional<records::Spelled<DebtStrategy>> &savedStrategy,
                                              const std::optional<records::Spelled<DebtStrategy>> &recommended)
{
    if (savedStrategy && savedStrategy->value != DebtStrategy::Other)
        return *savedStrategy;
    return recommended.value_or(DebtStrategy::Avalanche);
}

bool debtVerdictIsMeaningful(double interestSaved, std::int64_t monthsSaved)
{
    // Written so that the most negative month count has a magnitude too.
    return std::abs(interestSaved) >= 25 || monthsSaved >= 2 || monthsSaved <= -2;
}

int debtWholePercent(double percent)
{
    if (!std::isfinite(percent))
        return 0;
    const double rounded = std::round(percent);
    constexpr double top = std::numeric_limits<int>::max();
    constexpr double bottom = std::numeric_limits<int>::min();
    // The clamp runs on doubles, which hold both int limits exactly; converting a double outside
    // the int range would be undefined behaviour.
    return int(std::clamp(rounded, bottom, top));
}

DebtActionStyle debtNextActionStyle(const QString &kind)
{
    using ui::PageTone;
    struct Style
    {
        const char *kind;
        const char *icon;
        PageTone tone;
    };
    static constexpr Style styles[] = {
        {"payment_due", "calendar", PageTone::Muted},       {"pay_extra_target", "target", PageTone::Positive},
        {"promo_expiring", "timer", PageTone::Warning},     {"missing_data", "help-circle", PageTone::Warning},
        {"confirm_estimate", "pencil-line", PageTone::Muted}, {"paid_off", "check-circle-2", PageTone::Positive},
    };
    for (const Style &style : styles)
        if (kind == QLatin1String(style.kind))
            return {QString::fromLatin1(style.icon), style.tone};
    // The same icon and tone as "payment_due", so an unlisted kind is drawn like an ordinary
    // payment.
    return {QStringLiteral("calendar"), PageTone::Muted};
}

} // namespace fenlark::debt
