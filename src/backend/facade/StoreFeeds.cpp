/*
 * Turns failures into display text, using the caller's fallback only for a client error with an
 * empty description.
 */
#include "backend/facade/StoreFeeds.h"

#include <variant>

namespace fenlark::backend {

std::string StoreFeeds::failureText(const realtime::ClientError &error, std::string_view fallback)
{
    std::string description = error.description();
    return description.empty() ? std::string(fallback) : description;
}

std::string StoreFeeds::failureText(const OneShotFailure &failure)
{
    // Each alternative of the variant must offer description() with the same return type, or this
    // does not compile.
    return std::visit([](const auto &e) { return e.description(); }, failure);
}

} // namespace fenlark::backend
