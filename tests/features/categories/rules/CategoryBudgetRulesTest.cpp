// The month's budget lines from the three feeds, a category's scoped lines, the categories of a
// type, the Categories line of the sidebar and which failed feeds are retried.
#include "features/categories/rules/CategoryBudgetRules.h"

#include "support/RailStatusCases.h"

#include <gtest/gtest.h>

namespace fenlark::categories::rules {
namespace {

using records::BudgetCategory;
using records::BudgetCategoryGroup;
using records::BudgetRolloverMonthlySummary;
using Tone = navigation::RailStatus::Tone;
using fenlark::testing::expectStatus;
using fenlark::testing::line;
using fenlark::testing::none;

ScopedBreakdownRow row(const char *category, const char *scope, double budgeted, double actual)
{
    return {category, scope, budgeted, actual};
}

// A scope of nullopt leaves the field unset, which is a different input from "joint" even though
// both end up in the joint lines. The id derives from the category alone, so the two documents for
// "rent" share the id "b_rent".
CategoryBudgetDoc doc(const char *category, std::optional<const char *> scope, double amount)
{
    CategoryBudgetDoc d;
    d.id = std::string("b_") + category;
    d.categoryId = category;
    if (scope)
        d.scope = records::Text(*scope);
    d.amount = amount;
    return d;
}

// The two flags drive different results: enabled decides whether a personal summary turns personal
// budgets on, effective whether carryIn is added to a line. The base and actual amounts matter
// where neither a row nor a document supplies the line, as for "car".
BudgetRolloverMonthlySummary rollover(const char *category, const char *scope, bool enabled, bool effective, double carryIn,
                                      double base = 0, double actual = 0)
{
    BudgetRolloverMonthlySummary s;
    s.policyId = std::string("p_") + category;
    s.categoryId = category;
    s.scope = scope;
    s.policyEnabled = enabled;
    s.isEffective = effective;
    s.carryIn = carryIn;
    s.baseBudget = base;
    s.actualExpense = actual;
    return s;
}

TEST(CategoryBudgetRulesTest, LinesComeFromRowsThenDocumentsThenSummaries)
{
    // The rows outrank the other feeds. "food" appears twice with the same scope to show that the
    // later row replaces the earlier one instead of being added to it: 120 and 50, not 220 and 90.
    const std::vector<ScopedBreakdownRow> rows{row("food", "joint", 100, 40), row("food", "joint", 120, 50),
                                               row("fun", "household", 30, 10), row("gym", "personal", 20, 25)};
    // The 999 for "food" must vanish because a row already gives that line. A document without a
    // scope counts as joint, so both "rent" documents compete for one key and the 800 that comes
    // first stays. "pets" shows that an amount of 0 still makes a line.
    const std::vector<CategoryBudgetDoc> docs{doc("food", std::nullopt, 999), doc("rent", std::nullopt, 800),
                                              doc("rent", "joint", 1), doc("pets", "personal", 0)};
    // Scopes other than personal meet the joint line, so "elsewhere" still reaches "rent", but its
    // 70 is dropped because the summary is not effective. The same goes for the 99 of "car", which
    // leaves that line at its base of 60.
    const std::vector<BudgetRolloverMonthlySummary> summaries{
        rollover("food", "joint", true, true, 15), rollover("rent", "elsewhere", true, false, 70),
        rollover("car", "other", true, false, 99, 60, 12), rollover("gym", "personal", true, true, -5)};
    const BudgetLines lines = makeLines(rows, docs, summaries);

    // A BudgetLine reads as budget with carry-in, base budget, carry-in, spent. Here 120 + 15 =
    // 135; for "gym" the negative carry-in lowers the budget, 20 - 5 = 15.
    EXPECT_EQ(lines.joint.at("food"), (BudgetLine{135, 120, 15, 50})) << "the later row wins, with its carry-in";
    EXPECT_EQ(lines.joint.at("fun"), (BudgetLine{30, 30, 0, 10})) << "any scope but personal is joint";
    EXPECT_EQ(lines.joint.at("rent"), (BudgetLine{800, 800, 0, 0})) << "the first document wins; not in effect, no carry-in";
    EXPECT_EQ(lines.joint.at("car"), (BudgetLine{60, 60, 0, 12})) << "a summary alone makes a line";
    EXPECT_EQ(lines.personal.at("gym"), (BudgetLine{15, 20, -5, 25}));
    EXPECT_EQ(lines.personal.at("pets"), (BudgetLine{0, 0, 0, 0}));
    // The four are food, fun, rent and car. The count catches a personal category leaking into the
    // joint map, which the lookups above would not notice.
    EXPECT_EQ(lines.joint.size(), 4u);
    EXPECT_TRUE(lines.hasPersonalBudgets) << "a personal summary with its policy on";
}

TEST(CategoryBudgetRulesTest, PersonalBudgetsNeedAPositiveDocumentOrAnEnabledPolicy)
{
    const struct
    {
        const char *row;
        std::vector<ScopedBreakdownRow> rows;
        std::vector<CategoryBudgetDoc> docs;
        std::vector<BudgetRolloverMonthlySummary> summaries;
        bool expected;
    } cases[] = {
        {"a personal row does not count", {row("a", "personal", 50, 0)}, {}, {}, false},
        {"a personal document of 0", {}, {doc("a", "personal", 0)}, {}, false},
        {"a personal document above 0", {}, {doc("a", "personal", 0.01)}, {}, true},
        {"a joint document", {}, {doc("a", "joint", 10)}, {}, false},
        {"a personal policy with no carry-in", {}, {}, {rollover("a", "personal", true, false, 0)}, true},
        {"a personal summary without policy", {}, {}, {rollover("a", "personal", false, true, 10)}, false},
    };
    // The flag depends on documents and summaries, not on rows. A document must be strictly above
    // 0, so 0.01 is enough, while a summary needs just its policy switched on: an ineffective one
    // with no carry-in counts, and an effective one carrying 10 with the policy off does not.
    for (const auto &c : cases)
        EXPECT_EQ(makeLines(c.rows, c.docs, c.summaries).hasPersonalBudgets, c.expected) << c.row;
}

TEST(CategoryBudgetRulesTest, ScopedLinesSplitOrAddTheScopes)
{
    const BudgetLine j{100, 80, 20, 30};
    const BudgetLine p{50, 50, 0, 10};
    // The split flag is set independently of the lines present, so a case can have personal lines
    // without a split, or a split without personal lines. The flag alone chooses between separate
    // scopes and one sum.
    const auto lines = [&](bool split, bool joint, bool personal) {
        BudgetLines l;
        l.hasPersonalBudgets = split;
        if (joint)
            l.joint["c"] = j;
        if (personal)
            l.personal["c"] = p;
        return l;
    };
    const std::optional<std::string> joint("joint"), personal("personal"), unscoped;
    const struct
    {
        const char *row;
        BudgetLines lines;
        std::vector<ScopedLine> expected;
    } cases[] = {
        {"split, both", lines(true, true, true), {{joint, j}, {personal, p}}},
        {"split, personal only", lines(true, false, true), {{joint, std::nullopt}, {personal, p}}},
        {"split, joint only", lines(true, true, false), {{joint, j}}},
        {"split, none", lines(true, false, false), {{joint, std::nullopt}}},
        {"one line, both added", lines(false, true, true), {{unscoped, BudgetLine{150, 130, 20, 40}}}},
        {"one line, personal only", lines(false, false, true), {{unscoped, p}}},
        {"one line, none", lines(false, false, false), {{unscoped, std::nullopt}}},
    };
    // With a split the joint entry comes first and is present even without a budget, while the
    // personal one appears only if it has a line. Without a split the scope is unset and the lines
    // are added field by field: 100 + 50 = 150, 80 + 50 = 130, 20 + 0 = 20 and 30 + 10 = 40.
    for (const auto &c : cases)
        EXPECT_EQ(scopedLines("c", c.lines), c.expected) << c.row;
}

// An empty group string leaves categoryGroupId unset, which is how a category without a group is
// built. The system flag has three states, unset, false and true, and the tests expect the first
// two to be treated alike.
BudgetCategory category(const char *id, const char *type, const char *group, bool active = true, std::optional<bool> system = {})
{
    BudgetCategory c;
    c.id = id;
    c.name = id;
    c.type = type;
    c.isActive = active;
    c.isSystem = system;
    if (*group)
        c.categoryGroupId = records::Text(group);
    return c;
}

BudgetCategoryGroup group(const char *id, const char *type, bool active = true, std::optional<bool> system = {})
{
    BudgetCategoryGroup g;
    g.id = id;
    g.name = id;
    g.type = type;
    g.isActive = active;
    g.isSystem = system;
    return g;
}

// The type of "g" is in lower case on purpose: its categories must still be found when "Expense"
// is asked for, so a group's type is compared ignoring case. The other groups are each ineligible
// for one reason: inactive, system or of another type.
const std::vector<BudgetCategoryGroup> kGroups{group("g", "expense"), group("off", "Expense", false),
                                               group("sys", "Expense", true, true), group("inc", "Income")};

TEST(CategoryBudgetRulesTest, ActiveCategoriesOfATypeSitInAnEligibleGroup)
{
    const std::vector<BudgetCategory> categories{
        category("ok", "Expense", "g"),           category("lower", "expense", "g"),
        category("inactive", "Expense", "g", false), category("system", "Expense", "g", true, true),
        category("noGroup", "Expense", ""),       category("offGroup", "Expense", "off"),
        category("sysGroup", "Expense", "sys"),   category("incomeGroup", "Expense", "inc"),
        category("notSystem", "Expense", "g", true, false)};
    std::vector<std::string> ids;
    // A category's own type, unlike its group's, must match exactly, which drops "lower". The
    // remaining rejects fail on one condition each, so a broken condition shows up as an extra id,
    // and the survivors keep their input order.
    for (const auto &c : activeCategoriesOfType("Expense", categories, kGroups))
        ids.push_back(c.id.str());
    EXPECT_EQ(ids, (std::vector<std::string>{"ok", "notSystem"}));
}

TEST(CategoryBudgetRulesTest, TheCategoriesLineOfTheSidebar)
{
    const std::vector<BudgetCategory> two{category("a", "Expense", "g"), category("b", "Expense", "g")};
    const auto lines = [](bool split, std::vector<std::pair<const char *, BudgetLine>> joint,
                          std::vector<std::pair<const char *, BudgetLine>> personal = {}) {
        BudgetLines l;
        l.hasPersonalBudgets = split;
        for (const auto &[id, line] : joint)
            l.joint[id] = line;
        for (const auto &[id, line] : personal)
            l.personal[id] = line;
        return l;
    };
    const std::map<std::string, records::CategoryAnnualBill> noBills;
    // The bill of 50 is the same in both maps and differs just in the accruing flag. When
    // accruing, it is taken off the spending before the comparison: 150 - 50 = 100 is not over a
    // budget of 100, but 150.01 - 50 is.
    const std::map<std::string, records::CategoryAnnualBill> accruing{{"a", {"a", 50, true}}};
    const std::map<std::string, records::CategoryAnnualBill> notAccruing{{"a", {"a", 50, false}}};
    const struct
    {
        const char *row;
        std::vector<BudgetCategory> categories;
        BudgetLines lines;
        std::map<std::string, records::CategoryAnnualBill> bills;
        std::optional<navigation::RailStatus> expected;
    } cases[] = {
        {"no eligible expense category", {category("x", "Expense", "")}, lines(false, {}), noBills, none()},
        {"joint and personal both over", two, lines(true, {{"a", {100, 100, 0, 120}}}, {{"a", {10, 10, 0, 11}}}), noBills,
         line("2 over", Tone::Negative)},
        {"a zero budget is never over", two, lines(false, {{"a", {0, 0, 0, 40}}, {"b", {100, 100, 0, 20}}}), noBills,
         line("$40 left", Tone::Muted)},
        {"an accrual covering the excess", two, lines(false, {{"a", {100, 100, 0, 150}}}), accruing, line("($50) left", Tone::Muted)},
        {"an accrual short of the excess", two, lines(false, {{"a", {100, 100, 0, 150.01}}}), accruing, line("1 over", Tone::Negative)},
        {"a bill without accrual", two, lines(false, {{"a", {100, 100, 0, 120}}}), notAccruing, line("1 over", Tone::Negative)},
        {"base budgets only, no line over", two,
         lines(false, {{"a", {700, 600, 100, 650}}, {"b", {500, 400, 100, 450}}}), noBills, line("($100) left", Tone::Muted)},
        {"refunds count as nothing spent", two, lines(false, {{"a", {100, 100, 0, -30}}}), noBills, line("$100 left", Tone::Muted)},
        {"ten thousand and more gets its whole label", two, lines(false, {{"a", {12400, 12400, 0, 0}}}), noBills,
         line("$12K left", Tone::Muted, QString("$12,400 left"))},
        {"no base budget", two, lines(false, {{"a", {0, 0, 0, 0}}}), noBills, line("No budget", Tone::Muted)},
    };
    // Lines over their budget are counted first, per scope, so one category can give "2 over".
    // With none over, the text is base budgets minus spending: (600 + 400) - (650 + 450) = -100,
    // shown in brackets, although the carry-ins keep both lines within budget. Spending on a zero
    // budget still counts in that sum: 100 - (40 + 20) = 40.
    for (const auto &c : cases)
        expectStatus(makeSummary(c.categories, kGroups, c.lines, c.bills), c.expected, c.row);
}

} // namespace
} // namespace fenlark::categories::rules
