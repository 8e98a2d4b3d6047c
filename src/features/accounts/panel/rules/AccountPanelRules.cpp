/*
 * Turns a stored account, its trend and its transactions into the panel's lines, row choices and
 * activity state, working from arguments alone with no state kept between calls. Dates go through
 * dayOf, which both readablyDated and feedLayout use, so the rows that are kept and the rows that
 * get a day heading agree. Synced loans go through usesLenderBalance, which keeps the balance
 * figure and the loan line telling the same story.
 */
#include "features/accounts/panel/rules/AccountPanelRules.h"

#include "backend/records/QtText.h"
#include "features/accounts/rules/AccountKinds.h"
#include "features/accounts/rules/AccountsText.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"
#include "ui/controls/AmountFieldLogic.h"
#include "ui/text/SpacesAndTabs.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace fenlark::accounts::panel {

namespace {

// Reads only the first ten characters, so "2025-03-07T10:15" gives March 7, 2025. Shorter text and
// days that do not exist give none.
std::optional<QDate> dayOf(std::string_view date)
{
    if (date.size() < 10)
        return std::nullopt;
    const QDate day = ui::DateText::dayOfKey(date.substr(0, 10));
    return day.isValid() ? std::optional(day) : std::nullopt;
}

bool isSynced(const records::BudgetAccount &account)
{
    return account.isProviderSynced();
}

// True for a synced loan whose balance source is absent or is neither "bank" nor "statement". A
// manually kept loan is never awaiting its lender.
bool usesLenderBalance(const records::BudgetAccount &account)
{
    const auto &source = account.loanBalanceSource;
    return account.type == records::AccountType::Loan && isSynced(account) && !(source && (*source == "bank" || *source == "statement"));
}

// Floating point has a negative zero that compares equal to 0, so returning the literal swaps it
// for the plain one and leaves other values alone.
double noNegativeZero(double value)
{
    return value == 0 ? 0 : value;
}

} // namespace

std::vector<records::BudgetTransaction> readablyDated(const std::vector<records::BudgetTransaction> &transactions)
{
    std::vector<records::BudgetTransaction> rows;
    rows.reserve(transactions.size());
    std::copy_if(transactions.begin(), transactions.end(), std::back_inserter(rows),
                 [](const records::BudgetTransaction &transaction) { return dayOf(transaction.date.view()).has_value(); });
    return rows;
}

// The lambda holds its own copy of today, so "Today" and "Yesterday" stay tied to the day given
// here; after midnight a new layout is needed. The empty label is for unreadable dates, which
// readablyDated has already dropped from its rows.
transactions::TransactionFeedLayout feedLayout(QDate today)
{
    return {[today](std::string_view date) {
                const auto day = dayOf(date);
                return day ? dayLabel(*day, today) : QString();
            },
            true, transactions::SplitPills::EachCategory};
}

QString dayLabel(QDate date, QDate today)
{
    // The count runs from the row's day to today, so January 5 seen on January 6 gives 1,
    // "Yesterday". Future days are negative and fall through to the weekday form.
    const qint64 days = date.daysTo(today);
    if (days == 0)
        return AccountsTr::tr("Today");
    if (days == 1)
        return AccountsTr::tr("Yesterday");
    return ui::DateText::weekdayLongDay(date);
}

CategoryControl categoryControl(const records::BudgetTransaction &transaction)
{
    // Tested before the transfer types, so a split transfer still reads as Split.
    if (transaction.isCategorySplit)
        return CategoryControl::Split;
    // Either the transfer flag or the type text is enough to fix the category; an absent flag
    // counts as not a transfer.
    const std::string_view type = transaction.type.view();
    if (transaction.isTransfer.value_or(false) || type == "Transfer" || type == "Credit Card Payment" || type == "Loan Payment")
        return CategoryControl::Fixed;
    return CategoryControl::Picker;
}

std::vector<records::BudgetCategory> pickerCandidates(std::string_view type, const std::vector<records::BudgetCategory> &categories)
{
    // Stays empty for types not named below, and the loop then lets every category through.
    std::optional<std::string_view> kept;
    if (type == "Income")
        kept = "Income";
    else if (type == "Expense" || type == "Refund/Return")
        kept = "Expense";
    std::vector<records::BudgetCategory> out;
    for (const auto &category : categories)
        if (!kept || category.type == *kept)
            out.push_back(category);
    return out;
}

std::vector<records::BudgetCategory> matchingCategories(const std::vector<records::BudgetCategory> &categories, const QString &search)
{
    // Both sides are lower-cased before comparing, so " GRO" finds "Groceries". Spaces inside the
    // search still have to match.
    const QString query = ui::text::trimmedSpacesAndTabs(search).toLower();
    if (query.isEmpty())
        return categories;
    std::vector<records::BudgetCategory> out;
    for (const auto &category : categories)
        if (records::qstr(category.name).toLower().contains(query))
            out.push_back(category);
    return out;
}

QString accountSubtitle(const records::BudgetAccount &account)
{
    if (account.type == records::AccountType::Asset)
        return AccountsTr::tr("%1 · Manual value").arg(assetKindLabel(account.subtype));
    // Assets have returned by now, so the fallback wording is only for other types without an
    // institution label.
    QString institution = records::qstr(account.institutionLabel());
    if (institution.isEmpty())
        institution = AccountsTr::tr("Manual account");
    return AccountsTr::tr("%1 •••• %2").arg(institution, records::qstr(account.last4));
}

QString balanceFigure(const records::BudgetAccount &account)
{
    // Checked before any formatting, so the stored number is not shown as a real balance while the
    // lender has yet to report one.
    if (usesLenderBalance(account))
        return AccountsTr::tr("Awaiting balance");
    return ui::MoneyText::full(displayBalance(account));
}

QString limitLine(const records::BudgetAccount &account)
{
    // A missing, zero or negative limit stops here, so utilisation is worked out only against a
    // positive limit.
    if (!account.creditLimit || *account.creditLimit <= 0)
        return AccountsTr::tr("No limit set");
    // Both texts go in through one arg call, so a percent sign in the utilisation text cannot be
    // taken for a placeholder.
    return AccountsTr::tr("%1 limit · %2 utilized")
        .arg(ui::MoneyText::full(*account.creditLimit), creditUtilisation(displayBalance(account), *account.creditLimit).text);
}

QString loanBalanceLine(const records::BudgetAccount &account)
{
    // The named sources are tried first; only then does a synced loan read as waiting. What
    // remains, such as a manual loan, asks for a confirmation.
    const auto &source = account.loanBalanceSource;
    const auto asOf = account.loanBalanceAsOf ? std::optional(records::qstr(*account.loanBalanceAsOf)) : std::nullopt;
    if (source && *source == "bank")
        return AccountsTr::tr("Lender balance · last synced %1").arg(asOf.value_or(AccountsTr::tr("date unavailable")));
    if (source && *source == "statement")
        return AccountsTr::tr("Statement balance · %1").arg(asOf.value_or(QString()));
    if (usesLenderBalance(account))
        return AccountsTr::tr("Waiting for your lender to report a balance");
    return AccountsTr::tr("Confirm balance using your latest loan statement");
}

QString walletLabel(const records::BudgetAccount &account)
{
    if (!account.providerUpdatedAt)
        return AccountsTr::tr("Apple Wallet");
    // The stored moment is in milliseconds since the epoch and is shown in local time.
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(*account.providerUpdatedAt));
    return AccountsTr::tr("Apple Wallet · %1").arg(ui::DateText::dayAndTime(moment));
}

QString askAboutLabel(const records::BudgetAccount &account)
{
    const QString name = records::qstr(account.name).trimmed();
    return name.isEmpty() ? AccountsTr::tr("This item") : name;
}

bool canUpdateValue(const records::BudgetAccount &account)
{
    return (account.type == records::AccountType::Investment || account.type == records::AccountType::Asset) && !isSynced(account);
}

std::vector<records::AccountTrendPoint> trendPoints(const records::BudgetAccount &account,
                                                    const std::optional<records::AccountTrend> &trend)
{
    if (!trend)
        return {};
    // Works on a copy, so the caller's trend keeps its stored signs. An absent trend gives no
    // points.
    std::vector<records::AccountTrendPoint> points = trend->points;
    for (auto &point : points)
        point.balance = noNegativeZero(owedFigure(account, point.balance));
    return points;
}

Activity activityOf(records::AccountType type, bool hasTransactions, bool isLoading)
{
    // Assets show their values whatever the transaction state, so this comes before the loading
    // check.
    if (type == records::AccountType::Asset)
        return Activity::Values;
    // Loading shows only while there are no rows; a refresh with rows present keeps them on
    // screen.
    if (!hasTransactions && isLoading)
        return Activity::Loading;
    if (hasTransactions)
        return Activity::Transactions;
    return type == records::AccountType::Investment ? Activity::InvestmentEmpty : Activity::Empty;
}

} // namespace fenlark::accounts::panel
