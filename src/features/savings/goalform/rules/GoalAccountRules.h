#pragma once

#include "backend/records/BudgetAccount.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

// Which accounts the goal form offers to link, how the linked one reads, and the inline list's
// search and size.
namespace fenlark::savings::goalform {

// Active accounts, in the list's order, that are not assets unless the asset is the linked one.
std::vector<records::BudgetAccount> offeredAccounts(const std::vector<records::BudgetAccount> &accounts,
                                                    const std::optional<std::string> &selectedId);
// The offered account with this id; null when none is.
const records::BudgetAccount *offeredAccount(const std::vector<records::BudgetAccount> &offered,
                                             const std::optional<std::string> &selectedId);
// Every account for a blank search; else those whose name holds the trimmed search, case ignored.
std::vector<records::BudgetAccount> filteredAccounts(const std::vector<records::BudgetAccount> &accounts, const QString &search);

// The linked account's name; "No account" without one or for an id no offered account has.
QString linkedAccountText(const records::BudgetAccount *linked);
bool isPrivate(const records::BudgetAccount &account);
// "Private account: only you can see this envelope." or the optional-link note.
QString detailsNote(bool linkedIsPrivate);
// " ($1,250.00)" after "Count the current balance"; empty without an offered linked account.
QString currentBalanceSuffix(const records::BudgetAccount *linked);

// Rows the inline list shows: the filtered accounts, and "No account" while the search is blank.
int accountRowCount(int filteredCount, const QString &search);
// One to four rows without scrolling: a row 56 high, at least one row, at most 224.
double accountListHeight(int rowCount);

} // namespace fenlark::savings::goalform
