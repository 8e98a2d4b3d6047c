#include "backend/records/BudgetTransaction.h"

#include <gtest/gtest.h>

using namespace fenlark::records;

namespace {

struct TitleCase
{
    std::optional<std::string> displayName;
    std::optional<std::string> displayNameOverride;
    std::string expected;
};

TEST(BudgetTransactionTest, ResolvedTitlePrefersANonBlankDisplayNameAsStored)
{
    const TitleCase cases[] = {
        {"  Corner Market ", {}, "  Corner Market "},
        {"Corner Market", "Override", "Corner Market"},
        {"   ", {}, "CORNER 123"},
        {"", {}, "CORNER 123"},
        {" \n\t\r", {}, "CORNER 123"},
        {"\u00A0\u3000\u2028", {}, "CORNER 123"}, // Unicode spaces and line separators count as blank
        {"\u200B", {}, "\u200B"},                 // a zero-width space is not white space
        {{}, "Override", "CORNER 123"},
    };
    for (const auto &c : cases) {
        BudgetTransaction t;
        t.description = "CORNER 123";
        t.displayName = c.displayName;
        t.displayNameOverride = c.displayNameOverride;
        EXPECT_EQ(t.resolvedTitle(), c.expected) << c.displayName.value_or("<none>");
    }
}

struct ExplanationCase
{
    std::int64_t version;
    const char *source;
    const char *resolution;
    std::optional<std::string> expected;
};

TEST(TransactionCategorizationDecisionTest, ExplanationFollowsSourceAndResolution)
{
    const ExplanationCase cases[] = {
        {1, "explicit_rule", "automatic", "Categorized by your rule"},
        {1, "explicit_rule", "suggested", "Suggested by your rule"},
        {1, "explicit_rule", "Automatic", "Suggested by your rule"},
        {1, "household_history", "automatic", "Categorized from your past choices"},
        {1, "household_history", "", "Suggested from your past choices"},
        {1, "starter", "automatic", "Suggested from the payment description"},
        {1, "starter", "other", "Suggested from the payment description"},
        {1, "bank", "automatic", "Suggested from transaction details"},
        {1, "bank_confident", "suggested", "Categorized from your bank's details"},
        {1, "Explicit_Rule", "automatic", std::nullopt},
        {1, "magic", "automatic", std::nullopt},
        {2, "explicit_rule", "automatic", std::nullopt},
        {0, "bank", "automatic", std::nullopt},
    };
    for (const auto &c : cases) {
        const TransactionCategorizationDecision decision{c.version, c.source, c.resolution};
        EXPECT_EQ(decision.explanationText(), c.expected) << c.version << " " << c.source << " " << c.resolution;
    }
}

} // namespace
