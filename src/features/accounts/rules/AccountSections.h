#pragma once

#include "backend/records/AccountTrendPoint.h"
#include "backend/records/BudgetAccount.h"
#include "backend/records/NetWorthHistory.h"
#include "features/accounts/rules/AccountKinds.h"

#include <QString>

#include <map>
#include <string>
#include <vector>

namespace fenlark::accounts {

// Which accounts the sections show: every one, the household's (no visibility or any text
// but "private"), or the private ones.
enum class VisibilityFilter { All, Shared, PrivateOnly };
bool passes(VisibilityFilter filter, const records::BudgetAccount &account);
bool isPrivate(const records::BudgetAccount &account);
bool anyPrivate(const std::vector<records::BudgetAccount> &accounts);

// One non-empty section of the page, its accounts in the list's order.
struct AccountSection
{
    AccountGroup group = AccountGroup::CashAndBank;
    QString key;
    QString title;
    bool valued = false;       // rows may offer "Update value"
    bool holdingsLink = false; // the header links to the investments page
    std::vector<records::BudgetAccount> accounts;
};

// The sections of `accounts` under `filter`, in display order, empty ones dropped.
std::vector<AccountSection> buildSections(const std::vector<records::BudgetAccount> &accounts, VisibilityFilter filter);
// "Investments · 3".
QString sectionHeading(const AccountSection &section);
// "Update value" is offered in a valued section for a hand-kept investment or asset.
bool canUpdateValue(const AccountSection &section, const records::BudgetAccount &account);

// The layout class of the page's measured width.
enum class WidthBucket { Compact, Large, ExtraLarge };
WidthBucket widthBucketFor(double pageWidth);

// Where two columns of sections split best: the number of sections on the left, the count
// itself when no split helps. Weights that are not positive and finite count as 0.
int columnSplitIndex(const std::vector<double> &weights);
// 5 per account and 3 per header.
std::vector<double> sectionWeights(const std::vector<AccountSection> &sections);

// Each account's balance buckets from the history, debts shown as owed figures; a later series
// for the same account replaces an earlier one.
std::map<std::string, std::vector<records::AccountTrendPoint>>
accountTrends(const std::vector<records::BudgetAccount> &accounts, const records::NetWorthHistory &history);

} // namespace fenlark::accounts
