#pragma once

#include "features/insights/records/TrendComparisons.h"
#include "features/insights/rules/AnalyticsWatchItems.h"
#include "ui/page/PageTone.h"

#include <QString>

#include <optional>
#include <vector>

// Where a trend window's money moved: the categories that changed most, the merchants that took
// more, less or for the first time, and the month's insight notes, as the rows the trends tab
// draws. Pure functions of the records.
namespace fenlark::insights {

enum class TrendCategoryType { Expense, Income };
enum class TrendMerchantView { Up, Down, New };

// A longer list shows its first eight rows until it is expanded (categories) or for good
// (merchants).
inline constexpr std::size_t kTrendChangesShortList = 8;

struct TrendCategoryRow
{
    QString categoryId;
    QString title;
    QString subtitle; // "was $80.00 · +25%"
    QString emoji;
    QString colorText; // as the backend sends it; the view maps it with chartCategoryColor
    QString amountText;
    QString changeText; // signed
    ui::PageTone tone = ui::PageTone::Muted;
    bool showsDivider = false;

    bool operator==(const TrendCategoryRow &) const = default;
};

struct TrendCategoryChanges
{
    QString title; // "Where spending moved", "Where income moved"
    std::vector<TrendCategoryRow> rows;
    QString emptyTitle; // when there is no category of the type
    std::size_t allCount = 0;
    // "Show all 9" or "Show fewer", when the list is long enough to be cut.
    std::optional<QString> toggleTitle;

    bool operator==(const TrendCategoryChanges &) const = default;
};

// The categories of `type` in the data's order, sorted stably by the size of their change (or by
// their current amount), largest first; cut to eight unless expanded.
TrendCategoryChanges trendCategoryChanges(const std::vector<TrendCategory> &categories, TrendCategoryType type,
                                          bool sortBySize, bool expanded);

struct TrendMerchantLists
{
    std::vector<TrendMerchant> up; // more than before, and something before
    std::vector<TrendMerchant> down;
    std::vector<TrendMerchant> added; // nothing before, something now

    bool operator==(const TrendMerchantLists &) const = default;
};

TrendMerchantLists trendMerchantLists(const std::vector<TrendMerchant> &merchants);

struct TrendMerchantRow
{
    QString name;
    QString subtitle;
    QString valueText;
    bool toned = false; // the signed change of up and down, coloured by `tone`
    ui::PageTone tone = ui::PageTone::Muted;
    bool showsDivider = false;

    bool operator==(const TrendMerchantRow &) const = default;
};

struct TrendMerchantChanges
{
    std::size_t upCount = 0; // of the whole lists, not the cut ones
    std::size_t downCount = 0;
    std::size_t newCount = 0;
    std::vector<TrendMerchantRow> rows; // at most eight
    QString emptyTitle; // when the chosen list is empty

    bool operator==(const TrendMerchantChanges &) const = default;
};

TrendMerchantChanges trendMerchantChanges(const std::vector<TrendMerchant> &merchants, TrendMerchantView view);

// A count the backend sends as a number, fraction dropped: "3 charges", "1 charge"; a value that
// is not a whole number within reach reads "—".
QString trendChargeCountText(double count);

struct TrendNoteRow
{
    QString title;
    QString note;
    ui::PageTone tone = ui::PageTone::Muted;
    bool showsDivider = false;

    bool operator==(const TrendNoteRow &) const = default;
};

// "Worth a look": one row per insight, in order.
std::vector<TrendNoteRow> trendNoteRows(const std::vector<AnalyticsInsight> &insights);

} // namespace fenlark::insights
