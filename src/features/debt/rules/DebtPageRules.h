#pragma once

#include "features/debt/exports/DebtKinds.h"
#include "ui/page/PageTone.h"

#include <QString>

#include <cstdint>
#include <optional>

// The debt page's choices that are not texts: the method it follows, when the verdict counts,
// and the icon of a next action.
namespace fenlark::debt {

// The saved plan's method when it is avalanche or snowball, else the comparison's recommendation
// (any text it sends goes back as it came), else avalanche.
records::Spelled<DebtStrategy> debtStrategyOf(const std::optional<records::Spelled<DebtStrategy>> &savedStrategy,
                                              const std::optional<records::Spelled<DebtStrategy>> &recommended);

// At least 25 of interest or 2 months either way; signs are ignored.
bool debtVerdictIsMeaningful(double interestSaved, std::int64_t monthsSaved);

// A percentage as a whole number for "% paid", halves away from zero; non-finite values read 0
// and huge ones are clamped before the conversion.
int debtWholePercent(double percent);

struct DebtActionStyle
{
    QString icon;
    ui::PageTone tone = ui::PageTone::Muted;

    bool operator==(const DebtActionStyle &) const = default;
};
// By exact kind: "payment_due", "pay_extra_target", "promo_expiring", ...; a calendar otherwise.
DebtActionStyle debtNextActionStyle(const QString &kind);

} // namespace fenlark::debt
