/*
 * Turns the page's sums into ready texts, tones and bar weights. Each segment adds one legend
 * entry and one weight in the same pass, so the two lists keep equal length and order.
 */
#include "features/recurring/rules/RecurringHero.h"

#include "ui/MoneyText.h"

#include <QCoreApplication>

namespace fenlark::recurring::hero {

namespace {

struct HeroTr
{
    Q_DECLARE_TR_FUNCTIONS(RecurringHero)
};

} // namespace

HeroView heroView(double outflow, double inflow, const std::vector<figures::KindSegment> &segments, int tracked, int staleCount)
{
    HeroView view;
    view.spendText = ui::MoneyText::full(outflow);
    view.incomeText = ui::MoneyText::full(inflow);
    view.incomeTone = inflow > 0 ? ui::PageTone::Positive : ui::PageTone::Muted;
    for (const auto &segment : segments) {
        const RecurringKind kind = recurringKind(segment.kind);
        view.entries.push_back({segment.kind, kind.shortLabel, ui::MoneyText::full(segment.amount), kind.tint});
        // An outflow of 200 gives a segment of 50 the weight 0.25; the fallback of 1 avoids a
        // division by zero.
        view.barWeights.append(outflow > 0 ? segment.amount / outflow : 1.0);
    }
    // No plural forms: one series reads "1 tracked".
    view.trackedText = HeroTr::tr("%n tracked", nullptr, tracked);
    // The text starts with its own separator, so it can directly follow the tracked text.
    if (staleCount >= 1)
        view.staleText = QStringLiteral(" \u00B7 ") + HeroTr::tr("%n stale", nullptr, staleCount);
    return view;
}

QString endedHeaderTitle(int count)
{
    return HeroTr::tr("Paused, archived & ended \u00B7 %n", nullptr, count);
}

} // namespace fenlark::recurring::hero
