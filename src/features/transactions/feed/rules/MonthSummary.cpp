/*
 * Chooses the figures and the note for a month header, either from the backend's summary or from
 * the month's own totals.
 */
#include "features/transactions/feed/rules/MonthSummary.h"

#include "features/ledgerkit/feed/rules/TransactionsFeed.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::transactions {

namespace {

// Removes floating-point residue from summed amounts: 0.1 + 0.2 becomes 30.000000000000004 after
// scaling, rounds to 30 and returns 0.3.
double wholeCents(double value)
{
    return std::round(value * 100) / 100;
}

} // namespace

MonthSummary monthSummary(const FeedMonth &month, bool isLastMonth, const MonthSummaryContext &context)
{
    const std::string currentMonth = context.today.substr(0, 7);
    // The month is the first seven characters of today: "2026-03-05" gives "2026-03". The summary
    // must be for that same month, so one for "2026-02" is not shown under March.
    if (month.id == currentMonth && !context.isScoped && context.summaryMonth == month.id && context.summary
        && context.summary->transactionCount > 0) {
        const records::TransactionSummary &s = *context.summary;
        MonthSummary out;
        out.income = s.totalIncome;
        // With netExpenses of 30 and income of 100, outflow is 30 and net 70. Without it, outflow
        // drops the sign of totalExpenses and net is the backend's netChange.
        out.outflow = s.netExpenses ? *s.netExpenses : std::abs(s.totalExpenses);
        out.net = s.netExpenses ? s.totalIncome - *s.netExpenses : s.netChange;
        return out;
    }
    MonthSummary out;
    out.income = wholeCents(month.incomeTotal);
    out.outflow = wholeCents(month.outflowTotal);
    out.net = wholeCents(month.incomeTotal - month.outflowTotal);
    if (context.isScoped)
        out.scopeNote = QCoreApplication::translate("MonthSummary", "matching your filters");
    else if (isLastMonth && (context.historyCanLoadMore || context.historyIsLoading))
        out.scopeNote = QCoreApplication::translate("MonthSummary", "showing most recent");
    return out;
}

} // namespace fenlark::transactions
