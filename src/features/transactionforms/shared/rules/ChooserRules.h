#pragma once

#include <QString>

#include <string>
#include <vector>

namespace fenlark::records {
struct BudgetAccount;
struct BudgetCategory;
}

namespace fenlark::transactionforms::choosers {

// The inline choosers of the transaction forms: which rows a search keeps and how tall the list
// is. Lists keep the order they are given; nothing is sorted.

// Categories whose name holds the trimmed, lower-cased term; all of them for an empty term.
std::vector<records::BudgetCategory> filterCategories(const std::vector<records::BudgetCategory> &categories,
                                                      const QString &term);
// Accounts whose name or institution label (lower-cased) or last four digits (as stored) hold the
// trimmed, lower-cased term, leaving out the account chosen on the other side of a transfer.
std::vector<records::BudgetAccount> filterAccounts(const std::vector<records::BudgetAccount> &accounts, const QString &term,
                                                   const std::string &otherSideId = {});
// "Credit Card · Acme Bank #1234"; no " #" part without last four digits.
QString accountChoiceSubtitle(const records::BudgetAccount &account);

// The visible list: one row's height at least (for "No accounts found"), at most `cap`.
constexpr int kAccountRowHeight = 58;
constexpr int kCategoryRowHeight = 50;
constexpr int listHeight(int rows, int rowHeight, int cap)
{
    const int shown = (rows < 1 ? 1 : rows) * rowHeight;
    return shown < cap ? shown : cap;
}
// The transfer card's open chooser: its list (at most 220) and the search field above it.
constexpr int transferChooserHeight(int rows)
{
    return listHeight(rows, kAccountRowHeight, 220) + 66;
}

} // namespace fenlark::transactionforms::choosers
