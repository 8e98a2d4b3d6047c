#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::savings {

// The records a deposit's allocation to savings goals exchanges with the backend, read strictly:
// a missing or null required key fails the whole reply.

// A goal as the allocation offers it; goals funded by an account's balance are not offered.
struct AllocationGoalOption
{
    records::Text id;
    records::Text name;
    std::optional<records::Text> icon;
    bool isActive = false;
    std::optional<records::Text> fundingMode;

    bool isOffered() const { return isActive && (!fundingMode || fundingMode->view() != "accountBalance"); }

    template<class R = AllocationGoalOption>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("_id", &R::id), required("name", &R::name), optional("icon", &R::icon),
                                   required("isActive", &R::isActive), optional("fundingMode", &R::fundingMode));
    }
};

// One allocation the deposit already has. The reply names the goal "savingsGoalId"; the save
// sends it as "goalId".
struct AllocationRow
{
    records::Text savingsGoalId;
    double amount = 0;

    template<class R = AllocationRow>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("savingsGoalId", &R::savingsGoalId), required("amount", &R::amount));
    }
};

// How much of the deposit can still go to goals.
struct AllocationCapacity
{
    double availableToAllocate = 0;

    template<class R = AllocationCapacity>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("availableToAllocate", &R::availableToAllocate));
    }
};

// One allocation line while it is edited; never sent as it is.
struct AllocationDraftRow
{
    std::string id;
    std::string goalId;     // empty until a goal is chosen
    std::string amountText; // exactly as typed

    bool operator==(const AllocationDraftRow &) const = default;
};

} // namespace fenlark::savings
