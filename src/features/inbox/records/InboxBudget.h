#pragma once

#include "backend/records/RecordFields.h"

#include <optional>

namespace fenlark::inbox {

// One budget line of the month, from "budgets:getBudgetsForMonth", as the second look reads it.
struct InboxBudget
{
    records::Text categoryId;
    double amount = 0;
    std::optional<records::Text> scope; // "personal"; any other text, or none, is a shared line

    bool isPersonal() const { return scope && *scope == "personal"; }

    bool operator==(const InboxBudget &) const = default;

    static constexpr auto jsonFields()
    {
        using R = InboxBudget;
        using namespace records;
        return decodeOnlyFieldList(required("categoryId", &R::categoryId), required("amount", &R::amount),
                                   optional("scope", &R::scope));
    }
};

} // namespace fenlark::inbox
