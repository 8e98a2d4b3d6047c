/*
 * Turns a feed's scope into a text key and back, and tests whether a transaction belongs to it.
 * Account and category scopes are created through factories that refuse an empty id, so a scope of
 * those kinds always has something to match.
 */
#include "features/transactions/feed/rules/FeedScope.h"

#include "backend/records/BudgetTransaction.h"

namespace fenlark::transactions {

namespace {

constexpr std::string_view kLedger = "ledger";
constexpr std::string_view kAccount = "account:";
constexpr std::string_view kCategory = "category:";

} // namespace

std::optional<FeedScope> FeedScope::account(std::string accountId)
{
    if (accountId.empty())
        return std::nullopt;
    return FeedScope(Kind::Account, std::move(accountId));
}

std::optional<FeedScope> FeedScope::category(std::string categoryId)
{
    if (categoryId.empty())
        return std::nullopt;
    return FeedScope(Kind::Category, std::move(categoryId));
}

// Undoes key(): "account:42" gives an account scope with id "42". Only the leading prefix is cut,
// so "category:a:b" keeps "a:b" as its id. A bare "account:" reaches the factory with an empty id
// and yields none.
std::optional<FeedScope> FeedScope::fromKey(std::string_view key)
{
    if (key == kLedger)
        return ledger();
    if (key.starts_with(kAccount))
        return account(std::string(key.substr(kAccount.size())));
    if (key.starts_with(kCategory))
        return category(std::string(key.substr(kCategory.size())));
    return std::nullopt;
}

std::string FeedScope::key() const
{
    switch (m_kind) {
    case Kind::Ledger: return std::string(kLedger);
    case Kind::Account: return std::string(kAccount) + m_id;
    case Kind::Category: return std::string(kCategory) + m_id;
    }
    return std::string(kLedger);
}

bool FeedScope::contains(const records::BudgetTransaction &transaction) const
{
    switch (m_kind) {
    case Kind::Ledger: return true;
    case Kind::Account: return transaction.accountId.view() == m_id;
    case Kind::Category:
        // For a split with lines, the lines alone decide and the transaction's own category is
        // ignored. A split flagged without lines falls back to that category.
        if (transaction.isCategorySplit && !transaction.categoryLines.empty()) {
            for (const records::TransactionCategoryLine &line : transaction.categoryLines)
                if (line.categoryId.view() == m_id)
                    return true;
            return false;
        }
        return transaction.category->id.view() == m_id;
    }
    return true;
}

} // namespace fenlark::transactions
