#pragma once

#include "backend/records/BudgetAccount.h"
#include "backend/records/CardStatement.h"

#include <QString>

#include <chrono>
#include <optional>
#include <vector>

namespace fenlark::accounts::statement {

// How a provider date on the account is read. The shared statement card takes only a whole
// "yyyy-MM-dd" text as a day in UTC; the account panel's section reads the day from the first ten
// characters in the user's time zone. Both show it in the user's locale.
enum class DateReading { WholeDayUtc, DayKeyPrefix };

// The card owes nothing now while its latest statement asked for more than zero.
bool isStatementPaid(const records::BudgetAccount &account);

// The provider's figures look out of date: the statement is missing, unreadable, in the future or
// older than 45 days, or the liabilities were last synced more than 3 days ago.
bool statementNeedsRefresh(const records::BudgetAccount &account, std::chrono::system_clock::time_point now,
                           DateReading reading);

// "Due Jan 15, 2025", "Paid · was due …", "Issued …", "Paid · issued …"; none without either date.
std::optional<QString> statementStatusText(const records::BudgetAccount &account, DateReading reading);

// The latest statement balance as money, or "Not available yet".
QString statementAmountText(const records::BudgetAccount &account);

struct StatementRow
{
    QString label;
    QString value;
    bool emphasised = false;

    bool operator==(const StatementRow &) const = default;
};
// The figures of a statement; the posted payments only come with an estimated remainder.
std::vector<StatementRow> statementRows(const records::CardStatement &statement);

// The notice shown whenever the statement is not plainly available: worded here for an overdue
// payment (from its due day) and a stale statement, the backend's notice otherwise.
std::optional<QString> statementNotice(const records::CardStatement &statement);

} // namespace fenlark::accounts::statement
