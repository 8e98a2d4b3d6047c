/*
 * Pure rules that turn an account's provider fields and a backend statement into the texts and
 * flags of a statement card. The account side gives the amount, the status line and the refresh
 * hint; the statement side gives the figure rows and the notice. Dates on the account go through
 * dayStart() or displayDate() with the caller's DateReading, while dates inside a statement are
 * always read as day keys. Nothing here keeps state, and the current time is passed in.
 */
#include "features/accounts/statement/rules/StatementRules.h"

#include "backend/records/PosixDateFormatter.h"
#include "features/accounts/rules/AccountKinds.h"
#include "features/accounts/rules/AccountsText.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <cmath>

namespace fenlark::accounts::statement {

namespace {

using Clock = std::chrono::system_clock;

constexpr std::chrono::seconds kStatementAge{3'888'000}; // 45 days
constexpr std::chrono::seconds kSyncAge{259'200};        // 3 days

// The start of the day a provider date names.
std::optional<Clock::time_point> dayStart(const std::string &text, DateReading reading)
{
    // Only the first ten characters count, so "2025-01-15T08:00:00Z" is read as "2025-01-15". A
    // shorter text is passed on whole, as substr clips the length.
    if (reading == DateReading::DayKeyPrefix)
        return records::dayKeyFormatter().parse(std::string_view(text).substr(0, 10));
    const QDate day = ui::DateText::dayOfKey(text);
    if (!day.isValid())
        return std::nullopt;
    return Clock::time_point(std::chrono::milliseconds(QDateTime(day, QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch()));
}

QString displayDate(const std::string &text, DateReading reading)
{
    if (reading == DateReading::DayKeyPrefix)
        return accountsDateLabel(QString::fromStdString(text), true);
    const auto start = dayStart(text, reading);
    // A text that names no day is shown as it came instead of being hidden.
    if (!start)
        return QString::fromStdString(text);
    // Converted back in UTC, the zone dayStart() used for this reading. In a zone west of UTC,
    // midnight on Jan 15 would come out as Jan 14.
    const QDate day = QDateTime::fromMSecsSinceEpoch(
                          std::chrono::duration_cast<std::chrono::milliseconds>(start->time_since_epoch()).count(),
                          QTimeZone::utc())
                          .date();
    return ui::DateText::dayWithYear(day);
}

QString money(double amount) { return ui::MoneyText::full(amount); }

} // namespace

bool isStatementPaid(const records::BudgetAccount &account)
{
    // A synced card holds its debt as a negative balance: -120 means 120 owed, and 25 means -25
    // owed, a credit that counts as paid. For other accounts the sign is ignored, so only a
    // balance of exactly zero owes nothing.
    const bool syncedCard = account.type == records::AccountType::CreditCard && account.isProviderSynced();
    const double owed = syncedCard ? -account.currentBalance : std::fabs(account.currentBalance);
    // A missing statement balance counts as zero, so such an account is never called paid.
    return owed <= 0 && account.providerStatementBalance.value_or(0) > 0;
}

bool statementNeedsRefresh(const records::BudgetAccount &account, Clock::time_point now, DateReading reading)
{
    // With neither a balance nor a date there is no statement that could be out of date. A balance
    // without a date does ask for a refresh, as its age can't be told.
    if (!account.providerStatementBalance && !account.providerStatementDate)
        return false;
    if (!account.providerStatementDate)
        return true;
    const auto statementDay = dayStart(*account.providerStatementDate, reading);
    // The empty check must come first, as the other two dereference the day. The age limit is
    // strict: a statement of Jan 1 is still current at the start of Feb 15, exactly 45 days on,
    // and out of date right after.
    if (!statementDay || *statementDay > now || now - *statementDay > kStatementAge)
        return true;
    if (!account.providerLiabilitiesSyncedAt)
        return true;
    // The sync time is a double of milliseconds since the epoch, rounded to a whole one before it
    // becomes a time point.
    const auto synced = Clock::time_point(std::chrono::milliseconds(std::llround(*account.providerLiabilitiesSyncedAt)));
    return now - synced > kSyncAge;
}

std::optional<QString> statementStatusText(const records::BudgetAccount &account, DateReading reading)
{
    const bool paid = isStatementPaid(account);
    // The due date wins when both dates are present; the issue date is only a fallback.
    if (account.providerNextPaymentDueDate) {
        const QString date = displayDate(*account.providerNextPaymentDueDate, reading);
        return paid ? AccountsTr::tr("Paid · was due %1").arg(date) : AccountsTr::tr("Due %1").arg(date);
    }
    if (account.providerStatementDate) {
        const QString date = displayDate(*account.providerStatementDate, reading);
        return paid ? AccountsTr::tr("Paid · issued %1").arg(date) : AccountsTr::tr("Issued %1").arg(date);
    }
    return std::nullopt;
}

QString statementAmountText(const records::BudgetAccount &account)
{
    return account.providerStatementBalance ? money(*account.providerStatementBalance) : AccountsTr::tr("Not available yet");
}

std::vector<StatementRow> statementRows(const records::CardStatement &statement)
{
    const QString missing = AccountsTr::tr("Not available");
    const auto moneyOr = [&](const std::optional<double> &amount) { return amount ? money(*amount) : missing; };
    // A day key is named as every date is; a text the backend sends otherwise is shown as sent.
    const auto dayOr = [&](const std::optional<records::Text> &text) {
        if (!text)
            return missing;
        const QDate day = ui::DateText::dayOfKey(std::string_view(*text));
        return day.isValid() ? ui::DateText::dayWithYear(day) : QString::fromStdString(*text);
    };
    std::vector<StatementRow> rows{
        {AccountsTr::tr("Statement balance"), moneyOr(statement.statementBalance)},
        {AccountsTr::tr("Statement date"), dayOr(statement.statementDate)},
        {AccountsTr::tr("Payment due"), dayOr(statement.dueDate)},
        {AccountsTr::tr("Minimum payment"), moneyOr(statement.minimumPayment)},
    };
    // Both rows come together or not at all, and the remainder is the only emphasised one.
    if (statement.estimatedRemaining) {
        rows.push_back({AccountsTr::tr("Posted payments recorded"), money(statement.postedPayments)});
        rows.push_back({AccountsTr::tr("Estimated statement remaining"), money(*statement.estimatedRemaining), true});
    }
    return rows;
}

std::optional<QString> statementNotice(const records::CardStatement &statement)
{
    if (statement.isAvailable())
        return std::nullopt;
    const QDate due = statement.dueDay ? ui::DateText::dayOfKey(std::string_view(*statement.dueDay)) : QDate();
    // The overdue wording needs both a readable due day and a remainder. If either is missing, the
    // backend's own message at the end is used.
    if (statement.availability == "overdue" && due.isValid() && statement.estimatedRemaining)
        return AccountsTr::tr("The payment was due %1 and %2 of this statement is still unpaid.")
            .arg(ui::DateText::dayWithYear(due), money(*statement.estimatedRemaining));
    if (statement.availability == "stale")
        return AccountsTr::tr("The bank has not updated this statement lately, so these figures may be out of date.");
    return QString::fromStdString(statement.availabilityMessage);
}

} // namespace fenlark::accounts::statement
