#pragma once

#include "platform/realtime/ClientError.h"
#include "platform/reactive/Publisher.h"

#include <optional>

namespace fenlark::testing {

// The failure a write ends with at once, as a refused one does, before any reply; none while it
// waits for the backend. Takes a publisher or a typed call's stream.
template<class Call>
std::optional<realtime::ClientError> failureAtOnce(const Call &call)
{
    std::optional<realtime::ClientError> failure;
    auto token = call.subscribe({}, [&failure](rx::Completion<realtime::ClientError> completion) {
        if (completion.isFailure())
            failure = completion.error();
    });
    return failure;
}

} // namespace fenlark::testing
