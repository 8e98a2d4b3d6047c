/*
 * Holds a set of proposed or made changes as plain records: a card carries three lists of rows,
 * for transactions, budgets and other changes. Each record names its JSON keys in jsonFields(),
 * which decoding uses to fill the members, and compares member by member. The card's methods turn
 * loose wire values into what callers ask for: a kind, a total and whether undo is offered.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::assistant {

// One transaction a card re-files; known by its transaction.
struct AssistantProposalRow
{
    // Both ends are required: a change with only one of them does not decode.
    struct TypeChange
    {
        std::string from;
        std::string to;
        bool operator==(const TypeChange &) const = default;
        // R defaults to the struct itself, so callers need pass no argument; being a template, the
        // body is instantiated only where it is used.
        template<class R = TypeChange>
        static constexpr auto jsonFields()
        {
            using namespace records;
            return decodeOnlyFieldList(required("from", &R::from), required("to", &R::to));
        }
    };

    std::string transactionId;
    std::string date;
    std::string merchant;
    double amount = 0;
    std::string fromCategory;
    std::string toCategory;
    std::optional<TypeChange> typeChange;
    std::optional<std::string> reason;
    std::optional<std::string> outcome;

    // A reference into the row, valid only while the row lives and stays in place.
    const std::string &id() const { return transactionId; }
    bool operator==(const AssistantProposalRow &) const = default;

    template<class R = AssistantProposalRow>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("transactionId", &R::transactionId), required("date", &R::date),
                                   required("merchant", &R::merchant), required("amount", &R::amount),
                                   required("fromCategory", &R::fromCategory), required("toCategory", &R::toCategory),
                                   optional("typeChange", &R::typeChange), optional("reason", &R::reason),
                                   optional("outcome", &R::outcome));
    }
};

// One budget amount a card sets; "personal" scope is the member's own budget.
struct AssistantBudgetRow
{
    std::string categoryId;
    std::string category;
    std::string scope;
    std::string month;
    // Absent when the card gives no earlier amount, which stays distinct from an earlier amount of
    // 0.
    std::optional<double> from;
    double to = 0;
    std::optional<std::string> reason;
    std::optional<std::string> outcome;
    std::optional<bool> undoable;

    // Category "food" in scope "personal" gives "food:personal", so one category can have a row
    // per scope. The month takes no part in the id. The string is built on each call and returned
    // by value.
    std::string id() const { return categoryId + ':' + scope; }
    bool operator==(const AssistantBudgetRow &) const = default;

    template<class R = AssistantBudgetRow>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("categoryId", &R::categoryId), required("category", &R::category),
                                   required("scope", &R::scope), required("month", &R::month), optional("from", &R::from),
                                   required("to", &R::to), optional("reason", &R::reason), optional("outcome", &R::outcome),
                                   optional("undoable", &R::undoable));
    }
};

// Any other change line; known by its place.
struct AssistantChangeRow
{
    std::string title;
    std::string change;
    std::optional<std::string> reason;
    std::optional<std::string> outcome;
    // Three states: absent, false and true; absent and false compare as different.
    std::optional<bool> undoable;

    bool operator==(const AssistantChangeRow &) const = default;

    template<class R = AssistantChangeRow>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("title", &R::title), required("change", &R::change), optional("reason", &R::reason),
                                   optional("outcome", &R::outcome), optional("undoable", &R::undoable));
    }
};

// A set of changes the assistant proposes or made: "pending", "applied", "undone", or
// anything else for dismissed. Its rows are strict: one bad row fails the card.
struct AssistantCard
{
    std::string id;
    // Kept as the text that came, so an unknown status still decodes; offersUndo() accepts only
    // "applied".
    std::string status;
    std::string summary;
    std::optional<std::string> cardKind;
    // The three lists are defaulted, so a card may leave out those it does not use; changeTotal()
    // adds up all three.
    std::vector<AssistantProposalRow> rows;
    std::vector<AssistantBudgetRow> budgetRows;
    std::vector<AssistantChangeRow> changeRows;
    // Held as a double, so it can carry a fraction or a huge value; changeTotal() checks its range
    // before converting.
    std::optional<double> changeCount;
    std::optional<std::string> appliedVia;
    bool undoable = false;
    // In milliseconds since 1970, as offersUndo() compares it with `nowMs`; without it no undo is
    // offered.
    std::optional<double> undoableUntil;
    std::optional<double> undoneAt;

    // The card's kind, "review" when none is given.
    std::string_view kind() const { return cardKind ? std::string_view(*cardKind) : std::string_view("review"); }
    // The backend's count when it is a usable whole number, else the rows counted.
    std::int64_t changeTotal() const;
    // Whether undo is still offered at `nowMs` (milliseconds since 1970).
    bool offersUndo(double nowMs) const;

    bool operator==(const AssistantCard &) const = default;

    template<class R = AssistantCard>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("id", &R::id), required("status", &R::status), required("summary", &R::summary),
                                   optional("cardKind", &R::cardKind), defaulted("rows", &R::rows),
                                   defaulted("budgetRows", &R::budgetRows), defaulted("changeRows", &R::changeRows),
                                   optional("changeCount", &R::changeCount), optional("appliedVia", &R::appliedVia),
                                   defaulted("undoable", &R::undoable), optional("undoableUntil", &R::undoableUntil),
                                   optional("undoneAt", &R::undoneAt));
    }
};

} // namespace fenlark::assistant
