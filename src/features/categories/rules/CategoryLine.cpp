/*
 * Classifies a budget line by comparing its spending with the base budget plus rollover, and
 * derives its filter match, tone and figures from that. Income lines are never over, near or
 * without a budget. Both isOver and tone consult annualBillCovers, so an excused overspend is
 * neither listed as over nor shown as negative.
 */
#include "features/categories/rules/CategoryLine.h"

#include <algorithm>
#include <cmath>

namespace fenlark::categories {

std::optional<CategoryListFilter> categoryListFilterFromText(const QString &text)
{
    if (text == QLatin1String("all"))
        return CategoryListFilter::All;
    if (text == QLatin1String("over"))
        return CategoryListFilter::Over;
    if (text == QLatin1String("near"))
        return CategoryListFilter::Near;
    if (text == QLatin1String("noBudget"))
        return CategoryListFilter::NoBudget;
    return std::nullopt;
}

long long wholeNumber(double value)
{
    // Not-a-number would pass through the clamp, and casting it or an out-of-range value to an
    // integer is undefined. Infinity ends at the limit.
    if (std::isnan(value))
        return 0;
    constexpr double limit = 1e15;
    return static_cast<long long>(std::round(std::clamp(value, -limit, limit)));
}

bool CategoryLine::annualBillCovers() const
{
    // With a budget of 100 and a bill of 400, spending 480 leaves 80 and is covered; 520 leaves
    // 120 and is not.
    const double b = budget();
    return !isIncome() && b > 0 && spent > b && annualBill && annualBill->hasActiveAccrual && annualBill->lumpAmount > 0
        && spent - annualBill->lumpAmount <= b;
}

bool CategoryLine::isOver() const
{
    return !isIncome() && budget() > 0 && spent > budget() && !annualBillCovers();
}

bool CategoryLine::isNear() const
{
    const double b = budget();
    // Spending exactly the budget is near, not over: for 100 the range is 90 to 100, both
    // included.
    return !isIncome() && b > 0 && spent <= b && spent / b >= 0.9;
}

bool CategoryLine::hasNoBudget() const
{
    // A negative rollover can cancel the base, so 50 with -50 carried over counts as no budget.
    return !isIncome() && budget() <= 0 && spent > 0;
}

bool CategoryLine::matches(CategoryListFilter filter) const
{
    switch (filter) {
    case CategoryListFilter::All:
        return true;
    case CategoryListFilter::Over:
        return isOver();
    case CategoryListFilter::Near:
        return isNear();
    case CategoryListFilter::NoBudget:
        return hasNoBudget();
    }
    return false;
}

std::string CategoryLine::id() const
{
    return category.id.str() + "-" + scope.value_or("joint");
}

ui::PageTone CategoryLine::tone() const
{
    const double b = budget();
    // Must precede the ratio tests, which would turn a covered overspend negative.
    if (isIncome() || annualBillCovers())
        return ui::PageTone::Positive;
    if (b <= 0)
        return ui::PageTone::Muted;
    if (spent / b > 1)
        return ui::PageTone::Negative;
    if (spent / b >= 0.9)
        return ui::PageTone::Warning;
    return ui::PageTone::Positive;
}

QString CategoryLine::overPercentText() const
{
    // Needs a budget other than 0, as it divides by it. The floor keeps a slight excess visible:
    // 100.2 of 100 rounds to 0 and reads 1%.
    const long long percent = std::max(wholeNumber((spent - budget()) / budget() * 100), 1LL);
    return percent > 999 ? QStringLiteral(">999%") : QStringLiteral("%1%").arg(percent);
}

double CategoryLine::paceFraction() const
{
    const double b = budget();
    // Written as a negation so that a not-a-number budget also returns 0.
    if (!(b > 0))
        return 0;
    const double fraction = spent / b;
    return std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
}

} // namespace fenlark::categories
