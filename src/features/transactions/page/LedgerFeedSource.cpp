/*
 * Turns loaded transactions into the month and day groups the ledger draws, together with totals
 * and the ids that selection and paging need. buildLedgerFeed collects matching rows from the
 * history and, during a search, from the search results, sorts them newest first and opens a new
 * group whenever the month or day changes. Each row is flattened into texts, colours and flags by
 * ledgerRow. The collected rows are pointers into the caller's vectors, which must therefore stay
 * unchanged until the feed is built.
 */
#include "features/transactions/page/LedgerFeedSource.h"

#include "backend/records/BudgetTransaction.h"
#include "features/transactions/bulk/BulkSelection.h"
#include "ui/MoneyText.h"
#include "ui/kit/ColorMath.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <map>
#include <set>

namespace fenlark::transactions {

namespace {

QString fromText(const records::Text &text)
{
    return QString::fromUtf8(text.view());
}

QColor colorOr(const std::optional<records::Text> &hex, QColor fallback)
{
    // The fallback serves both a missing colour and a text that does not parse as one.
    if (hex)
        if (const auto color = ui::kit::colorFromHex(fromText(*hex)))
            return *color;
    return fallback;
}

FeedPill pill(const records::BudgetCategory &category)
{
    const QColor base = colorOr(category.color, QColor(0x64, 0x74, 0x8B));
    QColor fill = base;
    fill.setAlphaF(0.12f);
    QColor border = base;
    border.setAlphaF(0.3f);
    return {fromText(category.id), fromText(category.name),
            category.icon ? fromText(*category.icon) : QString(), base.darker(140), fill, border, base};
}

bool isTransferRow(const records::BudgetTransaction &t)
{
    // An unset flag counts as false, but a fixed category type makes the row a transfer on its
    // own.
    return t.isTransfer.value_or(false) || bulk::isFixedCategoryType(t.type);
}

bool matches(const records::BudgetTransaction &t, const QString &needle)
{
    if (needle.isEmpty())
        return true;
    // Only the record's side is lower-cased here, so the needle must already be lower case.
    return fromText(t.description).toLower().contains(needle) || fromText(t.resolvedTitle()).toLower().contains(needle)
        || (t.note && fromText(*t.note).toLower().contains(needle));
}

} // namespace

FeedRow ledgerRow(const records::BudgetTransaction &t)
{
    FeedRow row;
    row.id = t.id.str();
    row.type = t.type.str();
    row.categoryId = t.category.id.str();
    row.title = fromText(t.resolvedTitle());
    row.isPending = t.isPending.value_or(false);
    row.accountName = fromText(t.account.name);
    constexpr std::size_t shownTags = 2;
    for (std::size_t i = 0; i < t.tags.size() && i < shownTags; ++i)
        row.tags.push_back({fromText(t.tags[i].id), fromText(t.tags[i].name), colorOr(t.tags[i].color, QColor(0x8E, 0x8E, 0x93))});
    // The sizes are unsigned, so the subtraction runs only above the limit: five tags show two and
    // leave a count of 3.
    row.extraTagCount = t.tags.size() > shownTags ? static_cast<int>(t.tags.size() - shownTags) : 0;
    row.isSplit = t.isCategorySplit && !t.categoryLines.empty();
    row.pills.push_back(pill(t.category));
    row.isTransfer = isTransferRow(t);
    row.isLinked = t.linkedTransactionId.has_value();
    row.amountText = ui::MoneyText::full(t.amount);
    row.isInflow = t.amount > 0;
    return row;
}

FeedView buildLedgerFeed(const LedgerFeedInput &input)
{
    const QString needle = input.searchText.trimmed().toLower();
    std::vector<const records::BudgetTransaction *> rows;
    std::set<std::string> seen;
    const auto take = [&](const std::vector<records::BudgetTransaction> *list) {
        if (!list)
            return;
        for (const records::BudgetTransaction &t : *list) {
            // A transaction found in both lists is shown once. An id is marked as seen only after
            // it passes both filters, and the history goes first, so its copy wins.
            if (seen.count(t.id.str()) || !matches(t, needle))
                continue;
            if (input.typeScope != QLatin1String("All") && fromText(t.type) != input.typeScope)
                continue;
            seen.insert(t.id.str());
            rows.push_back(&t);
        }
    };
    take(input.history);
    if (!needle.isEmpty())
        take(input.searchResults);
    // Dates compare as text, which is chronological for ISO dates. Rows of the same date keep the
    // order in which they were collected.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto *a, const auto *b) { return a->date.view() > b->date.view(); });

    FeedView feed;
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    for (const records::BudgetTransaction *t : rows) {
        const std::string month = t->month.str();
        const std::string day = t->date.str();
        // Only the last group is compared, so this relies on the sort above; unsorted rows would
        // open the same month twice.
        if (feed.months.empty() || feed.months.back().id != month) {
            // A month of 2024-03 becomes 2024-03-01, which parses as a date and is labelled March
            // 2024.
            const QDate first = QDate::fromString(QString::fromStdString(month) + QStringLiteral("-01"), Qt::ISODate);
            feed.months.push_back({month, locale.toString(first, QStringLiteral("MMMM yyyy")), 0, 0, 0, {}, {}});
        }
        FeedMonth &current = feed.months.back();
        if (current.days.empty() || current.days.back().id != day) {
            const QDate date = QDate::fromString(QString::fromStdString(day), Qt::ISODate);
            QString label = date == input.today ? QCoreApplication::translate("TransactionsFeed", "Today")
                                                : locale.toString(date, QStringLiteral("dddd, MMM d"));
            current.days.push_back({day, label, current.days.empty(), {}});
        }
        FeedRow row = ledgerRow(*t);
        // Transfers count in the visible total but not in the month's figures: +100, -30 and a
        // transfer of -50 give income 100, outflow 30, net 70 and a visible total of 20.
        if (!row.isTransfer) {
            if (t->amount > 0)
                current.income += t->amount;
            else
                current.outflow -= t->amount;
            current.net += t->amount;
        }
        if (!row.isLinked)
            feed.selectableIds.insert(row.id);
        feed.visibleTotal += t->amount;
        ++feed.visibleCount;
        current.days.back().rows.push_back(std::move(row));
    }
    // The tail is the last row of the whole history, even when the narrowing hides it.
    if (input.history && !input.history->empty())
        feed.tailIds.insert(input.history->back().id.str());
    return feed;
}

} // namespace fenlark::transactions
