#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace fenlark::records {
struct BudgetTransaction;
}

namespace fenlark::transactions {

// Which transactions a feed lists: the whole ledger, one account's, or one category's (its own
// category or one of its split lines). Pages name it by its key: "ledger", "account:<id>",
// "category:<id>".
class FeedScope
{
public:
    enum class Kind { Ledger, Account, Category };

    FeedScope() = default; // the ledger
    static FeedScope ledger() { return {}; }
    // None for an empty id.
    static std::optional<FeedScope> account(std::string accountId);
    static std::optional<FeedScope> category(std::string categoryId);
    // None for any other text, and for an account or category without an id.
    static std::optional<FeedScope> fromKey(std::string_view key);

    Kind kind() const { return m_kind; }
    const std::string &id() const { return m_id; } // empty for the ledger
    std::string key() const;
    bool contains(const records::BudgetTransaction &transaction) const;

    bool operator==(const FeedScope &) const = default;

private:
    FeedScope(Kind kind, std::string id)
        : m_kind(kind)
        , m_id(std::move(id))
    {
    }

    Kind m_kind = Kind::Ledger;
    std::string m_id;
};

} // namespace fenlark::transactions
