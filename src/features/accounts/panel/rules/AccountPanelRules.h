#pragma once

#include "backend/records/AccountTrend.h"
#include "backend/records/AccountValueEntry.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetTransaction.h"
#include "features/ledgerkit/feed/rules/TransactionFeedItems.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// The texts and choices of the account side panel: the account's header and balance lines, its
// trend, what its activity area shows, its transactions by month and day, and which category
// control each row offers.
namespace fenlark::accounts::panel {

// The rows the panel groups by month and day: those whose date begins with a readable
// "yyyy-MM-dd", in the order given.
std::vector<records::BudgetTransaction> readablyDated(const std::vector<records::BudgetTransaction> &transactions);
// The panel's months and days keep the order they first appear in, its days read "Today",
// "Yesterday" or the weekday and date, and a split row has one pill per category.
transactions::TransactionFeedLayout feedLayout(QDate today);
// "Today", "Yesterday", else "Monday, January 5" (future days too).
QString dayLabel(QDate date, QDate today);

enum class CategoryControl { Picker, Fixed, Split };
// Transfers and payments keep their category; a split's category is its lines'.
CategoryControl categoryControl(const records::BudgetTransaction &transaction);
// The categories a row may move to: income rows to income ones, expenses and refunds to expense
// ones, any other type to every category.
std::vector<records::BudgetCategory> pickerCandidates(std::string_view type, const std::vector<records::BudgetCategory> &categories);
// Names that hold the search (trimmed of spaces and tabs, any case); an empty search keeps all.
std::vector<records::BudgetCategory> matchingCategories(const std::vector<records::BudgetCategory> &categories, const QString &search);

// "Vehicle · Manual value" or "Chase •••• 1234".
QString accountSubtitle(const records::BudgetAccount &account);
// The figure, or "Awaiting balance" for a synced loan whose lender has not reported.
QString balanceFigure(const records::BudgetAccount &account);
// "$5,000.00 limit · 12% utilized" or "No limit set".
QString limitLine(const records::BudgetAccount &account);
// Where a loan's balance comes from.
QString loanBalanceLine(const records::BudgetAccount &account);
// "Apple Wallet" or "Apple Wallet · Mar 4, 9:05 PM".
QString walletLabel(const records::BudgetAccount &account);
// The header's label for the assistant: the trimmed name, or "This item".
QString askAboutLabel(const records::BudgetAccount &account);
// A manually kept investment or asset.
bool canUpdateValue(const records::BudgetAccount &account);
// The trend as owed amounts for cards and loans, as stored for the rest.
std::vector<records::AccountTrendPoint> trendPoints(const records::BudgetAccount &account,
                                                    const std::optional<records::AccountTrend> &trend);

// What fills the scrolling part of the panel.
enum class Activity { Values, Loading, Transactions, InvestmentEmpty, Empty };
Activity activityOf(records::AccountType type, bool hasTransactions, bool isLoading);


} // namespace fenlark::accounts::panel
