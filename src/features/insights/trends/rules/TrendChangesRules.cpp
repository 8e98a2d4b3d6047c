/*
 * Turns category, merchant and insight records into display rows for the trends tab's change
 * sections. Categories are filtered by type, sorted and optionally shortened; merchants are first
 * split into up, down and new lists, of which one view is shown. The functions keep no state
 * between calls, so the caller passes the sort, view and expanded choices each time. Charge counts
 * go through a shared check, because they arrive as doubles and may not be usable numbers.
 */
#include "features/insights/trends/rules/TrendChangesRules.h"

#include "backend/records/QtText.h"
#include "features/insights/rules/TrendLabels.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace fenlark::insights {

namespace {

struct ChangesTr
{
    Q_DECLARE_TR_FUNCTIONS(TrendChanges)
};

const QString kChangesJoin = QStringLiteral(" \u00B7 ");

bool hasType(const TrendCategory &category, TrendCategoryType type)
{
    // The record's type is text and is compared exactly, so a category with any other type text
    // appears in neither the spending nor the income list.
    return category.type.view() == (type == TrendCategoryType::Expense ? "Expense" : "Income");
}

// The whole part of a count, or none when it is not a number or beyond a 53-bit whole number:
// checked before it is converted.
std::optional<std::int64_t> wholeChargeCount(double value)
{
    // The limit is 2 to the power 53, and that value itself is refused. Converting a double that
    // the integer type cannot hold is undefined behaviour, so infinities, NaN and huge values must
    // stop here.
    if (!std::isfinite(value) || std::fabs(value) >= 9'007'199'254'740'992.0)
        return std::nullopt;
    // Drops the fraction towards zero: 2.9 becomes 2.
    return static_cast<std::int64_t>(std::trunc(value));
}

QString chargeCountDigits(double value)
{
    const auto whole = wholeChargeCount(value);
    return whole ? QString::number(*whole) : QStringLiteral("—");
}

template <typename T, typename Key>
std::vector<T> stableSortedBy(std::vector<T> items, Key key)
{
    // Largest key first. The stable sort leaves items with equal keys in the order the feed gave
    // them, so ties do not shuffle between rebuilds.
    std::stable_sort(items.begin(), items.end(), [&](const T &a, const T &b) { return key(a) > key(b); });
    return items;
}

} // namespace

TrendCategoryChanges trendCategoryChanges(const std::vector<TrendCategory> &categories, TrendCategoryType type,
                                          bool sortBySize, bool expanded)
{
    std::vector<TrendCategory> all;
    for (const auto &category : categories) {
        if (hasType(category, type))
            all.push_back(category);
    }
    // By size, 300 (was 290) comes before 40 (was 100). By change the order turns round, as the
    // second moved by 60 and the first by only 10; the absolute value lets falls rank beside
    // rises.
    all = stableSortedBy(std::move(all), [sortBySize](const TrendCategory &c) {
        return sortBySize ? c.current : std::fabs(c.current - c.comparison);
    });

    const bool expense = type == TrendCategoryType::Expense;
    TrendCategoryChanges changes;
    changes.title = expense ? ChangesTr::tr("Where spending moved") : ChangesTr::tr("Where income moved");
    changes.emptyTitle = expense ? ChangesTr::tr("No spending in either period") : ChangesTr::tr("No income in either period");
    // Counts every category of this type, before the list is shortened.
    changes.allCount = all.size();
    // A list of exactly the short length is not cut and gets no toggle. The flag stays true when
    // expanded, which is what keeps the "Show fewer" title available.
    const bool cut = all.size() > kTrendChangesShortList;
    const std::size_t shown = cut && !expanded ? kTrendChangesShortList : all.size();
    for (std::size_t i = 0; i < shown; ++i) {
        const TrendCategory &category = all[i];
        TrendCategoryRow row;
        row.categoryId = records::qstr(category.categoryId);
        row.title = records::qstr(category.categoryName);
        row.subtitle = ChangesTr::tr("was %1").arg(ui::MoneyText::full(category.comparison)) + kChangesJoin
            + ui::MoneyText::trendChangePercentLabel(category.current, category.comparison);
        row.emoji = category.categoryIcon ? records::qstr(*category.categoryIcon) : QString();
        row.colorText = category.categoryColor ? records::qstr(*category.categoryColor) : QString();
        row.amountText = ui::MoneyText::full(category.current);
        row.changeText = ui::MoneyText::signedCurrencyText(category.current - category.comparison);
        // The first argument is false for spending and true for income, so the same rise can be
        // toned differently in the two lists. Merchant rows pass false, as spending does.
        row.tone = toneForChange(!expense, category.current, category.comparison);
        // In a cut list the last shown row keeps its divider too, since the toggle title is set in
        // just that case.
        row.showsDivider = i + 1 < shown || cut;
        changes.rows.push_back(std::move(row));
    }
    if (cut) {
        changes.toggleTitle = expanded ? ChangesTr::tr("Show fewer")
                                       : ChangesTr::tr("Show all %1").arg(QString::number(qulonglong(all.size())));
    }
    return changes;
}

// Puts a merchant in at most one list. 20 to 50 is up, 50 to 0 is down and 0 to 15 is new; equal
// amounts are in none. Up needs an earlier amount above zero, which is what separates it from new.
// Up and down are then sorted by the size of the move, new by the current amount.
TrendMerchantLists trendMerchantLists(const std::vector<TrendMerchant> &merchants)
{
    TrendMerchantLists lists;
    for (const auto &merchant : merchants) {
        if (merchant.comparison > 0 && merchant.comparison < merchant.current)
            lists.up.push_back(merchant);
        if (merchant.current < merchant.comparison)
            lists.down.push_back(merchant);
        if (merchant.comparison <= 0 && merchant.current > 0)
            lists.added.push_back(merchant);
    }
    lists.up = stableSortedBy(std::move(lists.up), [](const TrendMerchant &m) { return m.current - m.comparison; });
    lists.down = stableSortedBy(std::move(lists.down), [](const TrendMerchant &m) { return m.comparison - m.current; });
    lists.added = stableSortedBy(std::move(lists.added), [](const TrendMerchant &m) { return m.current; });
    return lists;
}

TrendMerchantChanges trendMerchantChanges(const std::vector<TrendMerchant> &merchants, TrendMerchantView view)
{
    const TrendMerchantLists lists = trendMerchantLists(merchants);
    TrendMerchantChanges changes;
    // All three counts are of the full lists and do not depend on the view, so they can exceed the
    // number of rows returned.
    changes.upCount = lists.up.size();
    changes.downCount = lists.down.size();
    changes.newCount = lists.added.size();
    const std::vector<TrendMerchant> &list = view == TrendMerchantView::Up ? lists.up
        : view == TrendMerchantView::Down                                    ? lists.down
                                                                             : lists.added;
    switch (view) {
    case TrendMerchantView::Up: changes.emptyTitle = ChangesTr::tr("No merchant got more of your money"); break;
    case TrendMerchantView::Down: changes.emptyTitle = ChangesTr::tr("No merchant got less of your money"); break;
    case TrendMerchantView::New: changes.emptyTitle = ChangesTr::tr("No new merchants this period"); break;
    }
    const std::size_t shown = std::min(list.size(), kTrendChangesShortList);
    for (std::size_t i = 0; i < shown; ++i) {
        const TrendMerchant &merchant = list[i];
        TrendMerchantRow row;
        row.name = records::qstr(merchant.name);
        // Unlike the category list, this one has no toggle after it, so the last row never has a
        // divider.
        row.showsDivider = i + 1 < shown;
        if (view == TrendMerchantView::New) {
            row.subtitle = trendChargeCountText(merchant.currentCount);
            row.valueText = ui::MoneyText::full(merchant.current);
        } else {
            // For 20 to 50 with 2 and then 5 charges, the subtitle reads: old amount, arrow, new
            // amount, dot, 2, arrow, 5 charges. Only the later count carries the word, so the
            // earlier one uses the bare digits.
            row.subtitle = ui::MoneyText::full(merchant.comparison) + QStringLiteral(" \u2192 ")
                + ui::MoneyText::full(merchant.current) + kChangesJoin + chargeCountDigits(merchant.comparisonCount)
                + QStringLiteral(" \u2192 ") + trendChargeCountText(merchant.currentCount);
            row.valueText = ui::MoneyText::signedCurrencyText(merchant.current - merchant.comparison);
            // Only the up and down views set a tone; a new merchant has no earlier amount to be
            // judged against.
            row.toned = true;
            row.tone = toneForChange(false, merchant.current, merchant.comparison);
        }
        changes.rows.push_back(std::move(row));
    }
    return changes;
}

QString trendChargeCountText(double count)
{
    const auto whole = wholeChargeCount(count);
    if (!whole)
        //: A count of charges that is not known.
        return ChangesTr::tr("\u2014 charges");
    // %n takes an int; a count beyond it takes the same form, so it is written whole apart.
    const int form = int(std::clamp<std::int64_t>(*whole, 0, std::numeric_limits<int>::max()));
    // The clamped form only selects the plural, while the text takes the unclamped number:
    // 3,000,000,000 charges uses the form for 2,147,483,647 but is written in full. A negative
    // count takes the form for 0.
    return ChangesTr::tr("%1 charge(s)", nullptr, form).arg(*whole);
}

std::vector<TrendNoteRow> trendNoteRows(const std::vector<AnalyticsInsight> &insights)
{
    std::vector<TrendNoteRow> rows;
    for (std::size_t i = 0; i < insights.size(); ++i) {
        // Keeps the order of the insights, with a divider on each row but the last. Writing i + 1
        // < size avoids subtracting from an unsigned size.
        rows.push_back({insights[i].title, insights[i].note, ui::pageTone(insights[i].tone), i + 1 < insights.size()});
    }
    return rows;
}

} // namespace fenlark::insights
