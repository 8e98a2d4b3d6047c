#pragma once

#include "backend/records/RecordFields.h"

#include <string>

namespace fenlark::assistant {

// The assistant's standing for the current month: "ready", "limit_reached", "consent_required"
// or "unavailable" (not offered to this user).
struct AssistantStatus
{
    records::Text state;
    bool canApplyChanges = false;
    double messagesUsed = 0;
    double messageLimit = 0;

    bool isUnavailable() const { return state == "unavailable"; }

    bool operator==(const AssistantStatus &) const = default;

    template<class R = AssistantStatus>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("state", &R::state), required("canApplyChanges", &R::canApplyChanges),
                                   required("messagesUsed", &R::messagesUsed), required("messageLimit", &R::messageLimit));
    }
};

} // namespace fenlark::assistant
