/*
 * Holds the wording and display choices for one recurring series row: capped names, day labels,
 * the meta line, badges, amount, glyph, category chip and accessible names. These are free
 * functions without shared state, so today's day key, staleness and the matched category are
 * passed in by the caller. A few build on each other: the meta line uses the day label, the status
 * badges include the drift badge, and glyph and chip read the category's colour the same way.
 */
#include "features/recurring/treemap/rules/RecurringRowRules.h"

#include "backend/records/QtText.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"
#include "ui/kit/ColorMath.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <cmath>

namespace fenlark::recurring::row {

namespace {

struct RowRuleTr
{
    Q_DECLARE_TR_FUNCTIONS(RecurringSeriesRow)
};

// Nothing when the category has no colour; glyph and chip then carry an invalid QColor.
std::optional<QColor> categoryColor(const records::BudgetCategory &category)
{
    if (!category.color)
        return std::nullopt;
    return ui::kit::colorFromHex(records::qstr(*category.color), ui::kit::HexDigits::ThreeOrSix);
}

} // namespace

QString cappedName(std::string_view name)
{
    return cappedName(records::qstr(name));
}

// Counts graphemes rather than UTF-16 units, so an emoji or an accented letter is not cut in half.
QString cappedName(const QString &text)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end != -1; end = graphemes.toNextBoundary()) {
        // At the cap, one more look ahead decides. With a cap of 3, "abc" has no further boundary
        // and comes back whole, while "abcd" becomes "abc" plus an ellipsis, which is not counted
        // in the cap.
        if (++count == nameCap)
            return graphemes.toNextBoundary() == -1 ? text : text.left(end) + QChar(0x2026);
    }
    return text;
}

QString dayLabel(std::string_view dayKey, std::string_view todayKey)
{
    const QDate day = ui::DateText::dayOfKey(dayKey);
    // A key that is no valid day is shown as it was given.
    if (!day.isValid())
        return records::qstr(dayKey);
    // A day key starts with its four-digit year.
    const bool thisYear = todayKey.size() >= 4 && dayKey.substr(0, 4) == todayKey.substr(0, 4);
    // With today "2024-11-01", "2024-03-05" is shown without its year and "2023-12-30" with it. A
    // today key shorter than four characters makes the year appear too.
    return thisYear ? ui::DateText::day(day) : ui::DateText::dayWithYear(day);
}

RowMeta meta(const records::RecurringSeriesItem &item, bool isStale, std::string_view todayKey)
{
    const QString cadence = records::qstr(item.cadenceLabel);
    // The order of these checks sets the precedence: lifecycle, then ended, then stale. A paused
    // series that is also stale reads as paused, and its stale flag stays false.
    if (item.lifecycle)
        return {*item.lifecycle == "paused" ? RowRuleTr::tr("%1 · Paused").arg(cadence) : RowRuleTr::tr("%1 · Archived").arg(cadence), false};
    if (item.status == "ended")
        return {RowRuleTr::tr("%1 · Ended").arg(cadence), false};
    if (isStale)
        return {RowRuleTr::tr("%1 · Last seen %2").arg(cadence, dayLabel(item.lastSeenDate, todayKey)), true};

    QStringList parts;
    if (!cadence.isEmpty())
        parts << cadence;
    parts << RowRuleTr::tr("next %1").arg(dayLabel(item.nextExpectedDate, todayKey));
    if (item.account) {
        const QString name = records::qstr(item.account->name);
        const QString account = item.account->last4.empty() ? name : RowRuleTr::tr("%1 ··%2").arg(name, records::qstr(item.account->last4));
        if (!account.isEmpty())
            parts << account;
    }
    return {parts.join(RowRuleTr::tr(" · ")), false};
}

std::optional<RowBadge> driftBadge(const records::RecurringSeriesItem &item)
{
    // A difference equal to the tolerance is no drift. With 10 expected and a tolerance of 1, a
    // latest amount of 11 gives no badge and 12 gives one. The negated comparison also rules out
    // NaN.
    if (!item.latestAmount || !(std::abs(*item.latestAmount - item.expectedAmount) > item.amountTolerance))
        return std::nullopt;
    const bool up = *item.latestAmount > item.expectedAmount;
    const bool inflow = item.direction == "inflow";
    RowBadge badge;
    badge.text = inflow ? (up ? RowRuleTr::tr("Income up") : RowRuleTr::tr("Income down")) : (up ? RowRuleTr::tr("Price up") : RowRuleTr::tr("Price down"));
    // Good news is income going up or a price going down, which are the two cases where up equals
    // inflow.
    badge.tone = up == inflow ? ui::PageTone::Positive : ui::PageTone::Negative;
    badge.lucide = QStringLiteral("trending-up");
    // One icon serves both directions and is flipped for a fall.
    badge.flipsIcon = !up;
    badge.tooltip = RowRuleTr::tr("Latest charge was %1 — expected about %2")
                        .arg(ui::MoneyText::full(*item.latestAmount), ui::MoneyText::full(item.expectedAmount));
    badge.isDrift = true;
    return badge;
}

// Badges add up in a fixed order: lifecycle, not seen, drift. A series can carry all three.
std::vector<RowBadge> statusBadges(const records::RecurringSeriesItem &item)
{
    std::vector<RowBadge> badges;
    if (item.lifecycle)
        badges.push_back({records::qstr(*item.lifecycle), ui::PageTone::Muted, {}, false, {}, false});
    if (item.status == "missed")
        badges.push_back({RowRuleTr::tr("Not seen"), ui::PageTone::Warning, {}, false, {}, false});
    if (auto drift = driftBadge(item))
        badges.push_back(std::move(*drift));
    return badges;
}

RowAmount amount(const records::RecurringSeriesItem &item)
{
    const double magnitude = std::abs(item.expectedAmount);
    // The sign comes from the direction alone; the sign of the stored amount is dropped.
    const double signedAmount = item.direction == "inflow" ? magnitude : -magnitude;
    // Half a cent is the least that counts as positive, so an inflow of 0.004 is not marked.
    return {ui::MoneyText::full(signedAmount), signedAmount >= 0.005};
}

std::optional<QString> perMonthText(const records::RecurringSeriesItem &item, const std::optional<QString> &shareText)
{
    // A share, when given, takes the place of the monthly figure. A monthly series gets no figure,
    // as its amount already says it.
    if (shareText)
        return shareText;
    if (item.monthlyEquivalent && item.cadence != "monthly")
        return RowRuleTr::tr("≈ %1/mo").arg(ui::MoneyText::full(*item.monthlyEquivalent));
    return std::nullopt;
}

RowGlyph glyph(const std::optional<records::BudgetCategory> &category, const QString &kindLucide)
{
    // The kind's icon is used only without a category. A category lacking an emoji leaves both the
    // emoji and this icon empty.
    if (!category)
        return {false, {}, {}, kindLucide};
    const QString emoji = category->icon ? records::qstr(*category->icon) : QString();
    return {true, emoji, categoryColor(*category).value_or(QColor()), {}};
}

// Prefers the matched category. Failing that, the series' own category name is shown without icon
// or dot and hasCategory stays false. With neither, the chip reads "Set category" and its
// accessible name "Category: not set. Change category".
RowChip chip(const records::RecurringSeriesItem &item, const std::optional<records::BudgetCategory> &category)
{
    RowChip chip;
    std::optional<QString> named;
    if (category) {
        named = records::qstr(category->name);
        chip.hasCategory = true;
        chip.icon = category->icon ? records::qstr(*category->icon) : QString();
        chip.dotColor = categoryColor(*category).value_or(QColor());
    } else if (item.categoryName) {
        named = records::qstr(*item.categoryName);
    }
    chip.name = named.value_or(RowRuleTr::tr("Set category"));
    chip.accessibleName = RowRuleTr::tr("Category: %1. Change category").arg(named.value_or(RowRuleTr::tr("not set")));
    return chip;
}

// Like the two functions below, uses the name as passed, without capping it.
QString linkAccessibleName(const QString &name)
{
    return RowRuleTr::tr("Link %1 to an existing recurring series").arg(name);
}

QString editAccessibleName(const QString &name)
{
    return RowRuleTr::tr("Edit %1").arg(name);
}

QString stopAccessibleName(const QString &name)
{
    return RowRuleTr::tr("Stop tracking %1").arg(name);
}

} // namespace fenlark::recurring::row
