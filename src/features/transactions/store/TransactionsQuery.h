#pragma once

#include "features/transactions/records/TransactionRowMeta.h"
#include "features/transactions/store/TransactionTypeScope.h"
#include "features/transactions/store/TransactionsFilterState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace fenlark::records {
struct BudgetCategory;
struct BudgetTransaction;
} // namespace fenlark::records

namespace fenlark::transactions {

// An amount typed into a search: whole cents, and whether cents were typed at all.
struct AmountSearch
{
    std::int64_t cents = 0;
    bool hasCents = false;
    bool operator==(const AmountSearch &) const = default;
};

// What a list shows: a search text, a type scope and a filter state, and the one rule that
// decides whether a transaction matches them. The search texts given to the matching functions
// are prepared (`preparedSearchText`: trimmed, lower-cased).
struct TransactionsQuery
{
    std::string search;
    TransactionTypeScope type = TransactionTypeScope::All;
    TransactionsFilterState filters;

    bool operator==(const TransactionsQuery &) const = default;

    // The category of every split line (in line order, repeats kept) when the transaction is
    // split and has lines; else its own category.
    static std::vector<std::string_view> categoryIds(const records::BudgetTransaction &transaction);
    // A transfer by its own flag, by its meta's flag, or by type (transfer, card or loan payment).
    static bool countsAsTransfer(const records::BudgetTransaction &transaction, const TransactionMetaMap &meta);
    // Flagged as a transfer by itself or its meta, or linked to another transaction: such rows
    // cannot be selected.
    static bool isLinkedRow(const records::BudgetTransaction &transaction, const TransactionMetaMap &meta);
    // Both of the above with one look into the meta.
    struct RowFlags
    {
        bool isTransfer = false;
        bool isLinked = false;
    };
    static RowFlags rowFlags(const records::BudgetTransaction &transaction, const TransactionMetaMap &meta);
    // The same with the transaction's meta entry already found (none when it has none).
    static RowFlags rowFlags(const records::BudgetTransaction &transaction, const TransactionRowMeta *entry);
    // The same from what decides it: the row's own transfer flag and link, whether its type is
    // a transfer type (transfer, card or loan payment), and its meta entry's flag and link.
    static constexpr RowFlags rowFlags(bool ownTransfer, bool ownLink, bool transferType, bool metaTransfer, bool metaLink)
    {
        const bool flagged = ownTransfer || metaTransfer;
        return {flagged || transferType, flagged || ownLink || metaLink};
    }
    // Rows that stay out of a month's income and outflow: linked rows, transfers and card
    // payments, and rows of a system category.
    static bool isExcludedFromInOut(const records::BudgetTransaction &transaction, const TransactionMetaMap &meta);
    static bool isExcludedFromInOut(const records::BudgetTransaction &transaction, bool isLinked);
    static constexpr bool isExcludedFromInOut(bool isLinked, bool isTransfer, bool isCardPayment, bool isSystemCategory)
    {
        return isLinked || isTransfer || isCardPayment || isSystemCategory;
    }
    // Type scope, accounts, categories, the row's own tags, inclusive day bounds, transfers only.
    static bool matchesFilters(const records::BudgetTransaction &transaction, TransactionTypeScope type,
                               const TransactionsFilterState &filters, const TransactionMetaMap &meta);

    static std::vector<std::string> tokens(std::string_view text);
    // Every query token equals a token of the text, the last one only has to begin one.
    static bool tokensMatch(const std::vector<std::string> &queryTokens, std::string_view text);
    // "$1,234.56", "-12", "12.5"; none for anything else, and for values beyond 64-bit cents.
    static std::optional<AmountSearch> parseAmountSearch(std::string_view text);
    // Cents must agree when cents were typed, else whole units; the sign never matters.
    static bool amountMatches(std::string_view search, double amount);
    // Substring of description, title or note; else every token begins a word of one category
    // or tag name; else the amount.
    static bool matchesSearch(std::string_view search, const records::BudgetTransaction &transaction,
                              const std::vector<std::string> &categoryNames);
};

// The lower-cased description, title and note of a transaction, separated by NUL characters:
// what the substring stage of a search reads. Lists keep them between keystrokes.
std::string searchHaystack(const records::BudgetTransaction &transaction);
void appendSearchHaystack(std::string &out, const records::BudgetTransaction &transaction);

// A query made ready for one pass over many rows: the day bounds formatted, the search tokens
// and amount parsed, the category names that match found once.
class PreparedQuery
{
public:
    PreparedQuery(const TransactionsQuery &query, const std::vector<records::BudgetCategory> &categories);
    // Its id sets read its own texts.
    PreparedQuery(const PreparedQuery &) = delete;
    PreparedQuery &operator=(const PreparedQuery &) = delete;

    const TransactionsQuery &query() const { return m_query; }
    bool hasSearch() const { return !m_query.search.empty(); }
    const std::vector<std::string> &searchTokens() const { return m_tokens; }
    // Whether any filter besides the type and transfers only reads the record (accounts,
    // categories, tags, dates).
    bool readsRecord() const
    {
        return !m_accountIds.empty() || !m_categoryIds.empty() || !m_tagIds.empty() || !m_startText.empty() || !m_endText.empty();
    }

    // `typeChecked`: the caller has compared the type already.
    bool matchesFilters(const records::BudgetTransaction &transaction, const TransactionMetaMap &meta, bool typeChecked = false) const;
    // The search stages of `TransactionsQuery::matchesSearch`, with the row's haystack; and
    // each stage alone, so that a list can try the cheap ones first.
    bool matchesSearch(const records::BudgetTransaction &transaction, std::string_view haystack) const;
    bool matchesText(std::string_view haystack) const;
    // Whether the names stage can match a row at all: some category's name matches, or the
    // row has tags.
    bool mayMatchNames(bool rowHasTags) const { return !m_matchingCategoryIds.empty() || rowHasTags; }
    bool matchesNames(const records::BudgetTransaction &transaction) const;
    // The two halves of the names stage.
    bool categoryNameMatches(std::string_view categoryId) const;
    bool matchesTagNames(const records::BudgetTransaction &transaction) const;
    bool tagNameMatches(std::string_view name) const { return nameMatches(name); }
    bool hasAmount() const { return m_amount.has_value(); }
    bool matchesAmount(double amount) const;

private:
    bool nameMatches(std::string_view name) const;

    TransactionsQuery m_query;
    std::unordered_set<std::string_view> m_accountIds;
    std::unordered_set<std::string_view> m_categoryIds;
    std::unordered_set<std::string_view> m_tagIds;
    std::string m_startText;
    std::string m_endText;
    std::vector<std::string> m_tokens;
    std::optional<AmountSearch> m_amount;
    std::unordered_set<std::string> m_matchingCategoryIds;
    mutable std::unordered_map<std::string, bool> m_tagNameMatches;
};

} // namespace fenlark::transactions
