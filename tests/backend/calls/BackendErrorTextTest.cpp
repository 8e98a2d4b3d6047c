#include "backend/calls/BackendErrorText.h"

#include <gtest/gtest.h>

namespace fenlark::backend {
namespace {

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
        {"function string trimmed", BackendError::functionError("x", R"("  Budget is locked.\n")"), "Budget is locked."},
        {"function object", BackendError::functionError("Uncaught Error: Visible", R"({"code":"X"})"), std::string(fallback)},
        {"function blank string", BackendError::functionError("Uncaught Error: Visible", R"("   ")"), std::string(fallback)},
        {"function empty string", BackendError::functionError("Uncaught Error: Visible", R"("")"), std::string(fallback)},
        {"function number", BackendError::functionError("", "42"), std::string(fallback)},
        {"function malformed", BackendError::functionError("", R"("open)"), std::string(fallback)},
        // Otherwise the first non-empty line after the marker.
        {"marker line", BackendError::serverError("[Request 1] Server Error\nUncaught Error: Card declined\n    at handler (x.js:1)"),
         "Card declined"},
        {"marker line with quote and parenthesis", BackendError::serverError("serverError(\"Uncaught Error: Name \"taken\"\")"),
         "Name \"taken"},
        {"empty lines skipped", BackendError::serverError("Uncaught Error: \n\n  Limit reached  \nstack"), "Limit reached"},
        {"marker line with a keyword kept", BackendError::internalError("Uncaught Error: ArgumentValidationError: bad"),
         "ArgumentValidationError: bad"},
        {"marker line blank falls through", BackendError::serverError("Uncaught Error: \")\"\nnothing else"),
         "Uncaught Error: \")\"\nnothing else"},
        {"lower-case marker is no marker", BackendError::serverError("  uncaught error: x  "), "  uncaught error: x  "},
        // Keywords in the whole description give the fallback.
        {"validator", BackendError::serverError("ArgumentValidationError: Value does not match validator"), std::string(fallback)},
        {"validator text", BackendError::serverError("Value does not match validator."), std::string(fallback)},
        {"server error keyword", BackendError::serverError("ServerError: boom"), std::string(fallback)},
        {"internal error keyword", BackendError::internalError("decode failed: InternalError"), std::string(fallback)},
        {"two-word server error passes", BackendError::serverError("Server Error"), "Server Error"},
        {"empty description", BackendError::internalError(""), std::string(fallback)},
        {"description untrimmed", BackendError::internalError(" Not connected \n"), " Not connected \n"},
        // A one-shot query without a value shows its own text.
        {"no value", OneShotQueryError{"transactions:getTransaction"},
         "The query transactions:getTransaction completed without returning a value."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(userFacingErrorMessage(c.error, fallback), c.expected);
        if (const auto *error = std::get_if<BackendError>(&c.error)) {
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
        {"code in function data", BackendError::functionError("Uncaught Error", R"({"code":"ACCOUNT_BLOCKED"})"), true},
        {"phrase only in function data", BackendError::functionError("", R"("This account has been blocked")"), false},
        {"phrase in description", BackendError::serverError("Uncaught Error: This account has been blocked."), true},
        {"code in description", BackendError::internalError("ACCOUNT_BLOCKED"), true},
        {"code in a function error's description", BackendError::functionError("ACCOUNT_BLOCKED", "null"), true},
        {"lower case", BackendError::serverError("account_blocked"), false},
        {"other", BackendError::serverError("UNAUTHENTICATED"), false},
        {"no value", OneShotQueryError{"team:getTeamOverview"}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isAccountBlockedError(c.error), c.blocked);
    }
}

} // namespace
} // namespace fenlark::backend
