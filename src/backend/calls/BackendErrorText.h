#pragma once

#include "backend/facade/OneShotQueryError.h"

#include <string>
#include <string_view>

namespace fenlark::backend {

// The one line a page shows for a failed backend call: a function error's thrown text when it
// is a non-blank JSON string (any other data gives the fallback); otherwise the first
// non-empty line after "Uncaught Error: " in the description; otherwise the fallback when the
// description names a validator or internal server error, else the description itself.
std::string userFacingErrorMessage(const realtime::ClientError &error, std::string_view fallback);
std::string userFacingErrorMessage(const OneShotFailure &error, std::string_view fallback);

// Whether the backend refused the call because the signed-in account is blocked.
bool isAccountBlockedError(const realtime::ClientError &error);
bool isAccountBlockedError(const OneShotFailure &error);

} // namespace fenlark::backend
