/*
 * Builds the sidebar line from a month's summary: the line itself carries the compact amount, the
 * label the full one, with the month's name in front when it can be read.
 */
#include "features/transactions/rules/TransactionsStatusRule.h"

#include "shell/PageStatusRules.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QDate>

namespace fenlark::transactions {

namespace {

using navigation::RailStatus;
using shell::status::monthNumber;
using shell::status::plainStatus;
using Tone = RailStatus::Tone;
namespace MoneyText = ui::MoneyText;

struct StatusTr
{
    Q_DECLARE_TR_FUNCTIONS(SidebarStatus)
};

} // namespace

std::optional<RailStatus> transactionsStatus(const records::TransactionSummary &summary, const QString &currentMonth)
{
    if (summary.transactionCount < 1)
        return std::nullopt;
    // Without netExpenses the summary's own netChange stands in for income less expenses.
    const double net = summary.netExpenses ? summary.totalIncome - *summary.netExpenses : summary.netChange;
    RailStatus s = plainStatus(StatusTr::tr("%1 net").arg(MoneyText::compactWhole(net)), Tone::Muted);
    const QString amount = MoneyText::full(net);
    // Takes the text after the last dash, "03" of "2025-03". Without a dash the index is -1, so
    // the whole text is tried as the month.
    const int dash = currentMonth.lastIndexOf(QLatin1Char('-'));
    const auto month = monthNumber(QStringView(currentMonth).mid(dash + 1));
    //: The month's name and its net amount, as "March: $1,234.50 net".
    s.label = month ? StatusTr::tr("%1: %2 net").arg(ui::DateText::monthName(QDate(2000, *month, 1)), amount)
                    : StatusTr::tr("%1 net").arg(amount);
    return s;
}

} // namespace fenlark::transactions
