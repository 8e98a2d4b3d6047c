#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/RecurringSeriesItem.h"
#include "ui/page/PageTone.h"

#include <QColor>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace fenlark::recurring {

// One small status badge of a series: its rows' lifecycle, "Not seen" and drift badges, and the
// calendar's "Not seen".
struct RowBadge
{
    QString text; // shown in capitals, said as it stands
    ui::PageTone tone = ui::PageTone::Muted;
    QString lucide; // empty: no icon
    bool flipsIcon = false;
    QString tooltip;
    bool isDrift = false;

    bool operator==(const RowBadge &) const = default;
};

// The line under a series' name; a stale series' line is drawn bold in the stale colour.
struct RowMeta
{
    QString text;
    bool isStale = false;

    bool operator==(const RowMeta &) const = default;
};

// The series' expected amount, signed by direction.
struct RowAmount
{
    QString text;
    bool isPositive = false; // an inflow of half a cent or more, drawn in the positive colour

    bool operator==(const RowAmount &) const = default;
};

// The row's leading glyph: the category's emoji or colour dot, else the kind's icon.
struct RowGlyph
{
    bool hasCategory = false;
    QString emoji;
    QColor color; // the dot's, with a category; invalid: the kind's tint
    QString lucide; // without one

    bool operator==(const RowGlyph &) const = default;
};

// The row's category chip.
struct RowChip
{
    QString name;
    bool hasCategory = false; // filled capsule; without one, a dashed outline
    QString icon; // the category's emoji; empty: a dot, or the tag icon without a category
    QColor dotColor; // invalid: the kind's tint
    QString accessibleName;

    bool operator==(const RowChip &) const = default;
};

// The rules of a recurring series' row, as plain functions.
namespace row {

// Names longer than 80 characters (grapheme clusters, as people count them) are cut there,
// with an ellipsis.
inline constexpr int nameCap = 80;
QString cappedName(const QString &name);
QString cappedName(std::string_view name);

// "MMM d" for a day of `todayKey`'s year, else "MMM d, yyyy"; a text that is no "yyyy-MM-dd"
// day comes back unchanged.
QString dayLabel(std::string_view dayKey, std::string_view todayKey);

// Why the series is not running, that it is stale, or its cadence, next date and account.
RowMeta meta(const records::RecurringSeriesItem &item, bool isStale, std::string_view todayKey);

// The latest charge differs from the expected amount by more than the tolerance.
std::optional<RowBadge> driftBadge(const records::RecurringSeriesItem &item);
// Lifecycle, "Not seen" and drift, in this order, those that apply.
std::vector<RowBadge> statusBadges(const records::RecurringSeriesItem &item);

// The expected amount: an inflow as it is, an outflow negative (in parentheses).
RowAmount amount(const records::RecurringSeriesItem &item);
// The share text when given; else "≈ $x/mo" for a series that is not monthly and has a
// monthly figure; else none.
std::optional<QString> perMonthText(const records::RecurringSeriesItem &item, const std::optional<QString> &shareText);

// With a category its emoji or colour (none when it has none that reads: the view draws the
// kind's tint, which follows the colour scheme), else the kind's icon.
RowGlyph glyph(const std::optional<records::BudgetCategory> &category, const QString &kindLucide);
RowChip chip(const records::RecurringSeriesItem &item, const std::optional<records::BudgetCategory> &category);

// The row actions' texts for assistive technology.
QString linkAccessibleName(const QString &name);
QString editAccessibleName(const QString &name);
QString stopAccessibleName(const QString &name);

} // namespace row

} // namespace fenlark::recurring
