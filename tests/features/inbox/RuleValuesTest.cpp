// How the rules editor reads a typed amount and lists the saved rules: the amount parser, the
// action label, the value text and the grouping with its order.
#include "features/inbox/rules/RuleResultTexts.h"

#include "ui/MoneyText.h"

#include <gtest/gtest.h>

namespace fenlark::inbox::testing {
namespace {

using records::ReviewRule;

TEST(RuleValues, TypedAmounts)
{
    // A minus sign or brackets are accepted but dropped, so "-12" and "(12.00)" both give 12.
    // Spaces around the number are cut, the no-break space included. Refused are zero, a third
    // decimal, an exponent, a plus sign, a doubled sign and digits outside ASCII such as U+0663.
    const struct
    {
        const char *typed;
        std::optional<double> value;
    } cases[] = {
        {"$1,234.50", 1234.5}, {"(12.00)", 12.0}, {"-12", 12.0}, {" 7 ", 7.0}, {"12.", 12.0}, {".5", 0.5},
        {"\u00a012\t", 12.0}, {"12.345", std::nullopt}, {"0", std::nullopt}, {"0.00", std::nullopt}, {".", std::nullopt},
        {"1e3", std::nullopt}, {"", std::nullopt}, {"$", std::nullopt}, {"--5", std::nullopt}, {"abc", std::nullopt},
        {"\u0663", std::nullopt}, {"12.5.1", std::nullopt}, {"+5", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseRuleAmount(QString::fromUtf8(c.typed)), c.value) << c.typed;
}

// A transfer leaves the category name out, a refund puts its own word before it, and a category
// action or no action at all shows the name alone.
TEST(RuleValues, ActionLabels)
{
    EXPECT_EQ(ruleActionLabel(std::string_view("transfer"), "Dining"), QString::fromUtf8("Transfer · not spending"));
    EXPECT_EQ(ruleActionLabel(std::string_view("refund"), "Dining"), QString::fromUtf8("Refund · Dining"));
    EXPECT_EQ(ruleActionLabel(std::string_view("category"), "Dining"), "Dining");
    EXPECT_EQ(ruleActionLabel(std::nullopt, "Dining"), "Dining");
}

// Builds a rule with just the fields that the grouping and the value text depend on; bound ties it
// to an account, which matters for the order of merchant rules.
ReviewRule rule(const char *id, const char *matchType, double priority = 0, double hits = 0, bool bound = false,
                const char *value = "x")
{
    ReviewRule r;
    r.id = id;
    r.matchType = matchType;
    r.matchValue = value;
    r.priority = priority;
    r.hitCount = hits;
    if (bound)
        r.accountId = records::Text("acc_1");
    return r;
}

// The money format applies to the amount type alone, so "12.5" stays as typed for a merchant. An
// amount that is no finite number is shown as stored, and 0.001 is a number but comes out as zero
// money.
TEST(RuleValues, ValueTexts)
{
    EXPECT_EQ(ruleValueText(rule("r1", "amount", 0, 0, false, "12.5")), ui::MoneyText::full(12.5));
    EXPECT_EQ(ruleValueText(rule("r2", "amount", 0, 0, false, "abc")), "abc");
    EXPECT_EQ(ruleValueText(rule("r3", "amount", 0, 0, false, "inf")), "inf");
    EXPECT_EQ(ruleValueText(rule("r4", "amount", 0, 0, false, "0.001")), ui::MoneyText::full(0));
    EXPECT_EQ(ruleValueText(rule("r5", "merchant", 0, 0, false, "12.5")), "12.5");
}

// Reduces a group to its ids so that a wrong order shows up readably in the failure message.
std::vector<std::string> ids(const RuleGroup &group)
{
    std::vector<std::string> out;
    for (const auto &r : group.rules)
        out.push_back(r.id.str());
    return out;
}

TEST(RuleValues, GroupsInTheirOrderWithTheirRulesSorted)
{
    // The input is shuffled so that each sorting rule has to act. In the merchant group m-bound
    // leads despite its priority of 5, m-free-hits follows with 4 hits, and the two equal rules
    // keep their input order.
    const auto groups = groupRulesByMatchType({
        rule("k1", "keyword", 1, 0, true), rule("m-free", "merchant", 1), rule("weird", "regex", 2),
        rule("m-bound", "merchant", 5, 0, true), rule("k0", "keyword", 1, 9), rule("o1", "other", 1),
        rule("m-free-hits", "merchant", 1, 4), rule("m-free-tie", "merchant", 1),
        rule("a1", "amount", 3), rule("p1", "plaid_category", 0),
    });
    // Has to stop the test on a mismatch, as the loop below indexes the five expected names by
    // group number.
    ASSERT_EQ(groups.size(), 5u);
    const std::vector<std::string> order{"merchant", "keyword", "amount", "plaid_category", "other"};
    for (std::size_t i = 0; i < groups.size(); ++i)
        EXPECT_EQ(groups[i].matchType, order[i]);
    EXPECT_EQ(ids(groups[0]), (std::vector<std::string>{"m-bound", "m-free-hits", "m-free", "m-free-tie"}))
        << "account-bound first, then priority, then hits; ties keep list order";
    // k1 is bound to an account and k0 is not, yet k0 comes first: their priorities are equal, so
    // its 9 hits decide.
    EXPECT_EQ(ids(groups[1]), (std::vector<std::string>{"k0", "k1"})) << "keywords ignore the account";
    // The regex rule precedes o1 in the input but has priority 2 against 1, so the lower number is
    // listed first.
    EXPECT_EQ(ids(groups[4]), (std::vector<std::string>{"o1", "weird"})) << "an unknown type is listed under other";

    EXPECT_TRUE(groupRulesByMatchType({}).empty());
    const auto alone = groupRulesByMatchType({rule("a", "amount")});
    ASSERT_EQ(alone.size(), 1u) << "empty groups are left out";
    EXPECT_EQ(alone[0].matchType, "amount");
}

} // namespace
} // namespace fenlark::inbox::testing
