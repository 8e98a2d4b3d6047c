#include "shell/PageStatusRules.h"

#include "backend/records/AccountTotals.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace fenlark::shell::status {

namespace {

using Tone = RailStatus::Tone;
namespace MoneyText = ui::MoneyText;

struct StatusTr
{
    Q_DECLARE_TR_FUNCTIONS(SidebarStatus)
};

// Counts travel as doubles: one beyond the whole numbers a double holds exactly is written as
// that bound, so the conversion stays defined.
qlonglong wholeCount(double value)
{
    constexpr double bound = 9007199254740992.0; // 2^53
    return std::isnan(value) ? 0 : static_cast<qlonglong>(std::clamp(value, -bound, bound));
}

// The count that picks a plural form; beyond an int every count takes the same form.
int pluralCount(qlonglong count)
{
    return int(std::clamp<qlonglong>(count, -2147483647, 2147483647));
}

} // namespace

// A compact text with its whole form as the label, left out where it would repeat the text.
RailStatus amountStatus(double amount, const QString &sentence, Tone tone)
{
    RailStatus s;
    s.text = sentence.arg(MoneyText::compactWhole(amount));
    s.tone = tone;
    const QString whole = sentence.arg(MoneyText::whole(amount));
    if (whole != s.text)
        s.label = whole;
    return s;
}

RailStatus plainStatus(QString text, Tone tone)
{
    RailStatus s;
    s.text = std::move(text);
    s.tone = tone;
    return s;
}

std::optional<int> monthNumber(QStringView text)
{
    bool ok = false;
    const int month = text.toInt(&ok);
    if (!ok || month < 1 || month > 12)
        return std::nullopt;
    return month;
}

QString lastDayOfMonth(const QString &monthKey)
{
    const QStringList parts = monthKey.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    bool yearOk = false;
    bool monthOk = false;
    const int year = parts.size() >= 2 ? parts.at(0).toInt(&yearOk, 10) : 0;
    const int month = parts.size() >= 2 ? parts.at(1).toInt(&monthOk, 10) : 0;
    if (!yearOk || !monthOk)
        return monthKey + QStringLiteral("-31");
    const QDate first(year, month, 1);
    const int days = first.isValid() ? first.daysInMonth() : 31;
    return QString::asprintf("%04d-%02d-%02d", year, month, days);
}

std::optional<RailStatus> reviewStatus(const std::optional<records::ReviewCounts> &counts, int recurringSuggestions)
{
    if (!counts)
        return std::nullopt;
    const double n = std::trunc(counts->pending) + std::trunc(counts->transferSuggestions) + recurringSuggestions;
    if (n == 0)
        return plainStatus(StatusTr::tr("All clear"), Tone::Positive);
    const qlonglong count = wholeCount(n);
    //: How many items wait in the Inbox, as "6 to review"; the count is written whole.
    return plainStatus(StatusTr::tr("%1 to review", nullptr, pluralCount(count)).arg(count), Tone::Warning);
}

std::optional<RailStatus> transactionsStatus(const records::TransactionSummary &summary, const QString &currentMonth)
{
    if (summary.transactionCount < 1)
        return std::nullopt;
    const double net = summary.netExpenses ? summary.totalIncome - *summary.netExpenses : summary.netChange;
    RailStatus s = plainStatus(StatusTr::tr("%1 net").arg(MoneyText::compactWhole(net)), Tone::Muted);
    const QString amount = MoneyText::full(net);
    const int dash = currentMonth.lastIndexOf(QLatin1Char('-'));
    const auto month = monthNumber(QStringView(currentMonth).mid(dash + 1));
    //: The month's name and its net amount, as "March: $1,234.50 net".
    s.label = month ? StatusTr::tr("%1: %2 net").arg(ui::DateText::monthName(QDate(2000, *month, 1)), amount)
                    : StatusTr::tr("%1 net").arg(amount);
    return s;
}

std::optional<RailStatus> accountsStatus(const std::vector<records::BudgetAccount> &accounts)
{
    if (accounts.empty())
        return std::nullopt;
    return plainStatus(MoneyText::full(records::accountTotals(accounts).netWorth()), Tone::Muted);
}

std::optional<RailStatus> investmentsStatus(const std::optional<InvestmentsOverview> &overview)
{
    if (!overview || overview->accountCount == 0)
        return std::nullopt;
    RailStatus s = plainStatus(MoneyText::compactWhole(overview->totalValue),
                         overview->hasStalePrices ? Tone::Warning : Tone::Positive);
    s.label = MoneyText::full(overview->totalValue);
    if (overview->hasStalePrices) {
        s.label = StatusTr::tr("%1, prices out of date").arg(MoneyText::full(overview->totalValue));
        s.flag = true;
    }
    return s;
}

std::optional<RailStatus> recurringStatus(bool hasLoadError, const std::optional<std::vector<records::RecurringSeriesItem>> &series,
                                          const QString &today)
{
    if (hasLoadError || !series)
        return std::nullopt;
    const std::string todayKey = today.toStdString();
    int stale = 0;
    double monthly = 0;
    for (const records::RecurringSeriesItem &item : *series) {
        if (!records::isActiveRecurring(item))
            continue;
        if (records::isStaleRecurring(item, todayKey))
            ++stale;
        // Summed as the recurring page sums its outflow, so that the two agree.
        if (!records::isRecurringInflow(item))
            monthly += records::recurringMonthlyFigure(item);
    }
    if (stale > 0)
        return plainStatus(StatusTr::tr("%n stale", nullptr, stale), Tone::Warning);
    //: An amount each month, as "$1,200/mo".
    return amountStatus(monthly, StatusTr::tr("%1/mo"), Tone::Muted);
}

} // namespace fenlark::shell::status
