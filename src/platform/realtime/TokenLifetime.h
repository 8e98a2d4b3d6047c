#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace fenlark::realtime {

// How long a JWT lives by its own claims, exp − iat, read without checking the token. Clocks
// of the issuer and of this machine need not agree: a token is timed from the moment it came
// in. No value when either claim is missing, not a number, outside years 1970 to 9999, or when
// the token does not expire after it was issued.
std::optional<std::chrono::seconds> tokenLifetime(std::string_view jwt);

} // namespace fenlark::realtime
