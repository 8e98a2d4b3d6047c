#include "backend/calls/BackendErrorText.h"

#include <gtest/gtest.h>

namespace fenlark::backend {
namespace {

using realtime::ClientError;

constexpr std::string_view fallback = "Please try again.";

TEST(BackendErrorTextTest, UserFacingMessages)
{
    const struct
    {
        const char *name;
        OneShotFailure error;
        std::string expected;
    } cases[] = {
        // A function's thrown text decides alone.
        {"function string trimmed", ClientError::functionError("x", R"("  Budget is locked.\n")"), "Budget is locked."},
        {"function object", ClientError::functionError("Uncaught Error: Visible", R"({"code":"X"})"), std::string(fallback)},
        {"function blank string", ClientError::functionError("Uncaught Error: Visible", R"("   ")"), std::string(fallback)},
        {"function empty string", ClientError::functionError("Uncaught Error: Visible", R"("")"), std::string(fallback)},
        {"function number", ClientError::functionError("", "42"), std::string(fallback)},
        {"function malformed", ClientError::functionError("", R"("open)"), std::string(fallback)},
        // Otherwise the first non-empty line after the marker.
        {"marker line", ClientError::serverError("[Request 1] Server Error\nUncaught Error: Card declined\n    at handler (x.js:1)"),
         "Card declined"},
        {"marker line with quote and parenthesis", ClientError::serverError("serverError(\"Uncaught Error: Name \"taken\"\")"),
         "Name \"taken"},
        {"empty lines skipped", ClientError::serverError("Uncaught Error: \n\n  Limit reached  \nstack"), "Limit reached"},
        {"marker line with a keyword kept", ClientError::internalError("Uncaught Error: ArgumentValidationError: bad"),
         "ArgumentValidationError: bad"},
        {"marker line blank falls through", ClientError::serverError("Uncaught Error: \")\"\nnothing else"),
         "Uncaught Error: \")\"\nnothing else"},
        {"lower-case marker is no marker", ClientError::serverError("  uncaught error: x  "), "  uncaught error: x  "},
        // Keywords in the whole description give the fallback.
        {"validator", ClientError::serverError("ArgumentValidationError: Value does not match validator"), std::string(fallback)},
        {"validator text", ClientError::serverError("Value does not match validator."), std::string(fallback)},
        {"server error keyword", ClientError::serverError("ServerError: boom"), std::string(fallback)},
        {"internal error keyword", ClientError::internalError("decode failed: InternalError"), std::string(fallback)},
        {"two-word server error passes", ClientError::serverError("Server Error"), "Server Error"},
        {"empty description", ClientError::internalError(""), std::string(fallback)},
        {"description untrimmed", ClientError::internalError(" Not connected \n"), " Not connected \n"},
        // A one-shot query without a value shows its own text.
        {"no value", OneShotQueryError{"transactions:getTransaction"},
         "The query transactions:getTransaction completed without returning a value."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(userFacingErrorMessage(c.error, fallback), c.expected);
        if (const auto *error = std::get_if<ClientError>(&c.error)) {
            EXPECT_EQ(userFacingErrorMessage(*error, fallback), c.expected);
        }
    }
}

TEST(BackendErrorTextTest, BlockedAccounts)
{
    const struct
    {
        const char *name;
        OneShotFailure error;
        bool blocked;
    } cases[] = {
        {"code in function data", ClientError::functionError("Uncaught Error", R"({"code":"ACCOUNT_BLOCKED"})"), true},
        {"phrase only in function data", ClientError::functionError("", R"("This account has been blocked")"), false},
        {"phrase in description", ClientError::serverError("Uncaught Error: This account has been blocked."), true},
        {"code in description", ClientError::internalError("ACCOUNT_BLOCKED"), true},
        {"code in a function error's description", ClientError::functionError("ACCOUNT_BLOCKED", "null"), true},
        {"lower case", ClientError::serverError("account_blocked"), false},
        {"other", ClientError::serverError("UNAUTHENTICATED"), false},
        {"no value", OneShotQueryError{"team:getTeamOverview"}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isAccountBlockedError(c.error), c.blocked);
    }
}

} // namespace
} // namespace fenlark::backend
