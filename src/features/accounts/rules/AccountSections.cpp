/*
 * Groups the accounts into titled sections, chooses a width bucket, balances sections over two
 * columns and prepares each account's trend. Accounts pass the visibility filter before they are
 * grouped, so headings count only what is shown. The weights from sectionWeights have the form
 * columnSplitIndex takes, and the index it returns refers to the same section order.
 */
#include "features/accounts/rules/AccountSections.h"

#include "features/accounts/rules/AccountsText.h"

#include <array>
#include <cmath>

namespace fenlark::accounts {

// An absent visibility counts as shared; only the exact text "private" hides an account from the
// Shared filter.
bool isPrivate(const records::BudgetAccount &account) { return account.visibility && *account.visibility == "private"; }

bool passes(VisibilityFilter filter, const records::BudgetAccount &account)
{
    switch (filter) {
    case VisibilityFilter::All:
        return true;
    case VisibilityFilter::Shared:
        return !isPrivate(account);
    case VisibilityFilter::PrivateOnly:
        return isPrivate(account);
    }
    return true;
}

bool anyPrivate(const std::vector<records::BudgetAccount> &accounts)
{
    for (const records::BudgetAccount &account : accounts)
        if (isPrivate(account))
            return true;
    return false;
}

std::vector<AccountSection> buildSections(const std::vector<records::BudgetAccount> &accounts, VisibilityFilter filter)
{
    // The array is indexed by the numeric value of AccountGroup, so its rows must stay in the
    // order of the enumerators. That order is also the order on the page.
    std::array<AccountSection, 6> all{{
        {AccountGroup::CashAndBank, QStringLiteral("cash"), AccountsTr::tr("Cash & bank"), false, false, {}},
        {AccountGroup::Investments, QStringLiteral("investments"), AccountsTr::tr("Investments"), true, true, {}},
        {AccountGroup::Assets, QStringLiteral("assets"), AccountsTr::tr("Property & valuables"), true, false, {}},
        {AccountGroup::OtherAccounts, QStringLiteral("other"), AccountsTr::tr("Other"), true, false, {}},
        {AccountGroup::CreditCards, QStringLiteral("credit"), AccountsTr::tr("Credit cards"), false, false, {}},
        {AccountGroup::Loans, QStringLiteral("loans"), AccountsTr::tr("Loans"), false, false, {}},
    }};
    for (const records::BudgetAccount &account : accounts)
        if (passes(filter, account))
            all[static_cast<std::size_t>(groupOf(account.type))].accounts.push_back(account);
    std::vector<AccountSection> shown;
    // Empty sections are dropped, so positions in the result no longer match the group values.
    // Moving is fine because the array is not read again.
    for (AccountSection &section : all)
        if (!section.accounts.empty())
            shown.push_back(std::move(section));
    return shown;
}

QString sectionHeading(const AccountSection &section)
{
    return AccountsTr::tr("%1 · %2").arg(section.title).arg(section.accounts.size());
}

bool canUpdateValue(const AccountSection &section, const records::BudgetAccount &account)
{
    return section.valued && (account.type == records::AccountType::Investment || account.type == records::AccountType::Asset) && !account.isProviderSynced();
}

WidthBucket widthBucketFor(double pageWidth)
{
    // Takes 48 off the page width and caps the rest at 1152, so the limits below are on the
    // remaining width: a page of 1040 is the first ExtraLarge and one of 784 the first Large.
    const double w = std::min(pageWidth - 48, 1152.0);
    if (w <= 0)
        return WidthBucket::Compact;
    if (w >= 992)
        return WidthBucket::ExtraLarge;
    if (w >= 736)
        return WidthBucket::Large;
    return WidthBucket::Compact;
}

// Returns how many leading sections go in the first column. Weights 8, 8 and 13 give 2, as 16
// against 13 differs by 3 while 8 against 21 differs by 13.
int columnSplitIndex(const std::vector<double> &weights)
{
    const int n = int(weights.size());
    if (n <= 1)
        return n;
    std::vector<double> w;
    double total = 0;
    for (double weight : weights) {
        // Negative and non-finite weights count as zero, so one bad value cannot spoil the sums.
        w.push_back(std::isfinite(weight) && weight > 0 ? weight : 0);
        total += w.back();
    }
    // Starts from everything in the first column, which stands unless a split is strictly better;
    // weights that are all zero therefore give n.
    double best = std::fabs(total);
    int k = n;
    // Runs from the largest split down, and since only a smaller difference replaces the best, a
    // tie keeps more sections in the first column.
    for (int s = n - 1; s >= 1; --s) {
        double left = 0;
        for (int i = 0; i < s; ++i)
            left += w[std::size_t(i)];
        const double difference = std::fabs(left - (total - left));
        if (difference < best) {
            best = difference;
            k = s;
        }
    }
    return k;
}

std::vector<double> sectionWeights(const std::vector<AccountSection> &sections)
{
    std::vector<double> weights;
    // A section of two accounts weighs 13; the fixed 3 gives even a small section some weight.
    for (const AccountSection &section : sections)
        weights.push_back(5.0 * double(section.accounts.size()) + 3);
    return weights;
}

std::map<std::string, std::vector<records::AccountTrendPoint>>
accountTrends(const std::vector<records::BudgetAccount> &accounts, const records::NetWorthHistory &history)
{
    // Holds pointers into the caller's accounts, which is fine as the map ends with this call. For
    // a repeated id the first account is kept.
    std::map<std::string, const records::BudgetAccount *> byId;
    for (const records::BudgetAccount &account : accounts)
        byId.emplace(account.id.str(), &account);
    std::map<std::string, std::vector<records::AccountTrendPoint>> trends;
    for (const records::NetWorthAccountSeries &series : history.accountSeries) {
        std::vector<records::AccountTrendPoint> points = series.points;
        const auto found = byId.find(series.accountId.str());
        // Only debts are turned into owed amounts. A series whose account is not in the list keeps
        // its stored balances and still gets an entry.
        if (found != byId.end() && isDebtType(found->second->type))
            for (records::AccountTrendPoint &point : points)
                point.balance = owedFigure(*found->second, point.balance);
        // A later series for the same account replaces the earlier one.
        trends[series.accountId.str()] = std::move(points);
    }
    return trends;
}

} // namespace fenlark::accounts
