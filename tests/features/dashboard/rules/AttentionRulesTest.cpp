/*
 * Pins down which rows the dashboard's attention list shows, in what order and with what words.
 * The first tests call attentionItems with ready-made inputs: over-budget lines, debts, stale
 * recurring series, insights, a budget draft and a count of bank connections. The later ones test
 * the helpers that select and word such inputs, from overBudgetLines and staleRecurring to
 * debtNeedsInputs and nameList. Debts and the draft are passed as pointers, where null means there
 * is nothing to judge yet. Expected lists are compared whole, so a surplus or misplaced row fails
 * as well as a missing one.
 */
#include "features/dashboard/rules/DashboardRules.h"

#include <gtest/gtest.h>

namespace fenlark::dashboard {
namespace {

using namespace DashboardRules;
using Kind = AttentionTarget::Kind;

// Builds n lines without a scope, each budgeted at 100. Spending falls by one per line (200, 199,
// 198), so the input is already ordered from the largest overrun to the smallest.
std::vector<OverBudgetLine> overLines(int n)
{
    std::vector<OverBudgetLine> lines;
    for (int i = 0; i < n; ++i)
        lines.push_back({"c" + std::to_string(i), "Cat" + std::to_string(i), std::nullopt, 100, 200.0 - i});
    return lines;
}

std::vector<std::string> ids(const std::vector<AttentionItem> &items)
{
    std::vector<std::string> out;
    for (const auto &i : items)
        out.push_back(i.id);
    return out;
}

// Up to three lines each get a row. From four on, only the first two keep theirs and a single row
// sums up the rest: with six lines, four are left over, of which three are named and one is
// counted as "+1 more".
TEST(AttentionRules, OverBudgetLinesAreSummedUpFromTheFourth)
{
    struct Case
    {
        int lines;
        std::vector<std::string> ids;
        std::string moreTitle, moreSubtitle;
    };
    const std::vector<Case> cases = {
        {0, {}, "", ""},
        {3, {"over-c0", "over-c1", "over-c2"}, "", ""},
        {4, {"over-c0", "over-c1", "over-more"}, "2 more categories over budget", "Cat2, Cat3"},
        {5, {"over-c0", "over-c1", "over-more"}, "3 more categories over budget", "Cat2, Cat3, Cat4"},
        {6, {"over-c0", "over-c1", "over-more"}, "4 more categories over budget", "Cat2, Cat3, Cat4 +1 more"},
    };
    for (const auto &c : cases) {
        const auto items = attentionItems(overLines(c.lines), nullptr, {}, {}, nullptr, 0);
        EXPECT_EQ(ids(items), c.ids) << c.lines;
        // The last item is read only where a summary row is expected; with zero lines the list is
        // empty and back() would be undefined.
        if (!c.moreTitle.empty()) {
            EXPECT_EQ(items.back().title, c.moreTitle);
            EXPECT_EQ(items.back().subtitle, c.moreSubtitle);
            EXPECT_EQ(items.back().target, AttentionTarget::of(Kind::categories));
            EXPECT_EQ(items.back().tone, ui::PageTone::Negative);
        }
    }
    // With exactly one left over, the word is singular: not reachable through the 4+ rule
    // alone, so the texts of the single lines are checked instead.
    const auto items = attentionItems({{"cat_1", "Dining", std::string("personal"), 100, 112.5},
                                       {"cat_2", "Rent", std::string("joint"), 1000, 1004}},
                                      nullptr, {}, {}, nullptr, 0);
    // Being 12.5 over 100 rounds up to 13%, while 4 over 1000 is 0.4% and gets the "less than 1%"
    // wording. The scope is part of both ids, but only the personal one appears in the title. The
    // size is asserted first because the lines below index into the list.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, "over-cat_1-personal");
    EXPECT_EQ(items[0].title, "Dining (personal) is 13% over");
    EXPECT_EQ(items[0].subtitle, "$112.50 of $100.00");
    EXPECT_EQ(items[0].target, AttentionTarget::category("cat_1"));
    EXPECT_EQ(items[1].id, "over-cat_2-joint");
    EXPECT_EQ(items[1].title, "Rent is less than 1% over");
}

TEST(AttentionRules, EveryBlockInItsFixedOrder)
{
    // Two of these three debts count as incomplete: one has an estimated interest rate, the other
    // no payment. The third has a payment and no estimated field, which is why the text below says
    // 2.
    DebtItem estimated;
    estimated.minimumPayment = 50;
    estimated.estimatedFields = std::vector<std::string>{"interestRate"};
    DebtItem known;
    known.minimumPayment = 50;
    DebtItem zeroPayment;

    // The insights are deliberately out of order. The result lists anomalies, review backlog and
    // uncategorized in that fixed sequence, keeps only the first insight of a kind, and gives the
    // pace outlier no row.
    const std::vector<DashboardInsight> insights = {
        {"uncategorized", "k", "info", "3 uncategorized", "Sort them", {}, {}, {}},
        {"anomalies", "k", "warn", "Odd charge", "Check it", {}, {}, {}},
        {"anomalies", "k", "warn", "Second", "ignored", {}, {}, {}},
        {"review-backlog", "k", "info", "12 to review", "Catch up", {}, {}, {}},
        {"category-pace-outlier", "k", "info", "x", "y", {}, {}, {}},
    };
    BudgetDraft draft;
    draft.targetMonth = "2026-04";
    // Only the number of lines matters for the text, so blank ones are enough.
    draft.lines.resize(1);
    const std::vector<RecurringSeriesItem> stale = {{"Gym", "missed", "2026-02-01", "2026-03-01"}};
    const std::vector<DebtItem> debts = {estimated, known, zeroPayment};

    const auto items = attentionItems(overLines(1), &debts, stale, insights, &draft, 2);
    EXPECT_EQ(ids(items), (std::vector<std::string>{"bank-sync", "over-c0", "debt-inputs", "recurring-stale", "insight-anomalies",
                                                    "insight-review-backlog", "insight-uncategorized", "budget-draft"}));
    EXPECT_EQ(items[0].title, "2 bank connections need attention");
    EXPECT_EQ(items[0].target, AttentionTarget::of(Kind::settingsData));
    EXPECT_EQ(items[2].subtitle, "2 debts missing a real APR or payment");
    EXPECT_EQ(items[3].title, "Gym hasn't posted");
    EXPECT_EQ(items[3].subtitle, "Last seen Feb 1 \u00B7 expected Mar 1");
    EXPECT_EQ(items[4].title, "Odd charge");
    // The insight's severity picks the tone: "warn" becomes Warning and "info" becomes Muted.
    EXPECT_EQ(items[4].tone, ui::PageTone::Warning);
    EXPECT_EQ(items[5].tone, ui::PageTone::Muted);
    EXPECT_EQ(items[7].title, "We drafted your April budget");
    EXPECT_EQ(items[7].subtitle, "1 proposed line \u2014 review each before anything applies");
    EXPECT_EQ(items[7].target, AttentionTarget::of(Kind::budgetDraft));
}

TEST(AttentionRules, CountedTextsAndAbsentInputs)
{
    struct Case
    {
        const char *name;
        int banks;
        std::vector<RecurringSeriesItem> stale;
        // An empty optional becomes a null pointer in the call below, which is how debts or a
        // draft that have not loaded reach the rule.
        std::optional<std::vector<DebtItem>> debts;
        std::optional<BudgetDraft> draft;
        std::vector<std::pair<std::string, std::string>> texts; // title, subtitle
    };
    // A default debt already counts as incomplete, so no field has to be set.
    DebtItem needy;
    BudgetDraft adjustment;
    // The kind switches both the title and the noun, from proposed lines to drifted budgets. The
    // other draft leaves it at its default and gets the ordinary wording.
    adjustment.kind = "adjustment";
    adjustment.targetMonth = "2026-03";
    adjustment.lines.resize(3);
    BudgetDraft emptyDraft;
    // A month that cannot be read is put into the title unchanged, and a draft with no lines still
    // gets its row.
    emptyDraft.targetMonth = "nonsense";
    const std::vector<Case> cases = {
        {"nothing", 0, {}, std::nullopt, std::nullopt, {}},
        {"one bank", 1, {}, std::nullopt, std::nullopt, {{"A bank connection needs attention", "Reconnect so new transactions keep syncing"}}},
        {"debts not loaded", 0, {}, std::nullopt, std::nullopt, {}},
        {"one debt", 0, {}, std::vector<DebtItem>{needy}, std::nullopt, {{"Debt payoff date is a guess", "1 debt missing a real APR or payment"}}},
        {"four stale", 0,
         {{"A", "missed", "", "2026-01-01"}, {"B", "missed", "", "2026-01-02"}, {"C", "missed", "", ""}, {"D", "missed", "", ""}},
         std::nullopt, std::nullopt, {{"4 recurring dates are stale", "A, B, C +1 more"}}},
        {"adjustment draft", 0, {}, std::nullopt, adjustment,
         {{"Spending shifted \u2014 review suggested adjustments", "3 budgets drifted from your recent spending"}}},
        {"draft without lines", 0, {}, std::nullopt, emptyDraft,
         {{"We drafted your nonsense budget", "0 proposed lines \u2014 review each before anything applies"}}},
    };
    for (const auto &c : cases) {
        // The pointers refer into the case itself, which outlives the call.
        const auto items = attentionItems({}, c.debts ? &*c.debts : nullptr, c.stale, {}, c.draft ? &*c.draft : nullptr, c.banks);
        std::vector<std::pair<std::string, std::string>> texts;
        for (const auto &i : items)
            texts.emplace_back(i.title, i.subtitle);
        EXPECT_EQ(texts, c.texts) << c.name;
    }
}

TEST(AttentionRules, PercentOverAndNameLists)
{
    struct Percent
    {
        double actual, budgeted;
        const char *expected;
    };
    // The percentage is rounded first: 0.4 rounds to 0 and reads "less than 1%", as does being
    // exactly on budget, while 0.6 becomes 1%. The last ratio overflows a double to infinity, so
    // the text must stop at a cap of 10^15 instead of converting an infinite value to an integer.
    for (const auto &c : std::vector<Percent>{{100.4, 100, "less than 1% over"}, {100.6, 100, "1% over"}, {112.5, 100, "13% over"},
                                              {100, 100, "less than 1% over"}, {1e300, 1e-300, "1000000000000000% over"}})
        EXPECT_EQ(overPercentText(c.actual, c.budgeted), c.expected) << c.actual;
    // Names past the limit are only counted: five names with a limit of three leave two. A list
    // exactly as long as the limit gets no suffix.
    EXPECT_EQ(nameList({"Rent", "Gym", "Phone", "Car", "Tax"}, 3), "Rent, Gym, Phone +2 more");
    EXPECT_EQ(nameList({"Rent", "Gym", "Phone"}, 3), "Rent, Gym, Phone");
    EXPECT_EQ(nameList({}, 3), "");
}

TEST(AttentionRules, OverBudgetLinesFromCategoriesAndScopes)
{
    // Defaults to an active expense category, the sort that can go over budget, so the exceptions
    // stand out in the list below.
    const auto category = [](std::string id, std::string type = "Expense", bool active = true) {
        records::BudgetCategory c;
        c.id = id;
        c.name = "N" + id;
        c.type = std::move(type);
        c.isActive = active;
        return c;
    };
    const std::vector<records::BudgetCategory> categories = {category("equal"), category("zero"), category("inactive", "Expense", false),
                                                             category("income", "Income"), category("billLow"), category("billHigh"),
                                                             category("small"), category("big")};
    BudgetLines lines;
    // budget, base budget, rollover, spent
    lines.joint = {{"equal", {100, 100, 0, 100}},   {"zero", {0, 0, 0, 50}},         {"inactive", {10, 10, 0, 90}},
                   {"income", {10, 10, 0, 90}},     {"billLow", {500, 500, 0, 750}}, {"billHigh", {500, 500, 0, 850}},
                   {"small", {100, 100, 0, 110}},   {"big", {100, 100, 0, 300}}};
    // An annual bill raises the bar for its category. With a budget of 500 and a bill of 300,
    // spending 750 is not reported but 850 is, as 500 + 300 = 800 lies between them.
    std::map<std::string, records::CategoryAnnualBill> bills = {{"billLow", {"billLow", 300, true}}, {"billHigh", {"billHigh", 300, true}}};
    const auto lines1 = overBudgetLines(categories, lines, bills);
    std::vector<std::string> got;
    for (const auto &l : lines1)
        got.push_back(l.categoryId);
    // Left out are spending equal to the budget, a zero budget, the inactive category and the
    // income one. The order is not by percentage: "big" is at three times its budget, yet
    // "billHigh" comes first, with 850 spent against 500.
    EXPECT_EQ(got, (std::vector<std::string>{"billHigh", "big", "small"}));
    // Without personal budgets there is nothing to tell apart, so the line carries no scope.
    EXPECT_FALSE(lines1.front().scope);

    // Split by scope: a joint line (missing when absent) and a personal one when present.
    BudgetLines split;
    // With this flag, joint and personal amounts are judged separately. "big" is over in both and
    // gives two lines, joint first; "small" has no joint entry and gives only a personal one,
    // which makes three.
    split.hasPersonalBudgets = true;
    split.joint = {{"big", {100, 100, 0, 150}}};
    split.personal = {{"big", {50, 50, 0, 100}}, {"small", {10, 10, 0, 20}}};
    const auto lines2 = overBudgetLines(categories, split, {});
    ASSERT_EQ(lines2.size(), 3u);
    EXPECT_EQ(lines2[0].scope, "joint");
    EXPECT_EQ(lines2[1].scope, "personal");
    EXPECT_EQ(lines2[1].categoryId, "big");
    EXPECT_EQ(lines2[2].categoryId, "small");
}

TEST(AttentionRules, StaleSeriesDebtsAndPaceOutlier)
{
    const std::vector<RecurringSeriesItem> series = {
        {"today", "confirmed", "", "2026-03-15"}, {"yesterday", "confirmed", "", "2026-03-14"}, {"missed", "missed", "", "2027-01-01"},
        {"paused", "paused", "", "2020-01-01"},   {"early", "missed", "", "2026-01-01"},
    };
    std::vector<std::string> names;
    // The date passed in is today. A series due today is not stale yet, but one due yesterday is.
    // The status "missed" is enough by itself, even with a date in 2027, and "paused" is never
    // stale, however old. The result is sorted by expected date, not by input order.
    for (const auto &s : staleRecurring(series, "2026-03-15"))
        names.push_back(s.displayName);
    EXPECT_EQ(names, (std::vector<std::string>{"early", "yesterday", "missed"}));

    struct Debt
    {
        const char *name;
        DebtItem debt;
        bool needs;
    };
    const auto debt = [](double minimum, std::optional<std::vector<std::string>> missing, std::optional<std::vector<std::string>> estimated) {
        DebtItem d;
        d.minimumPayment = minimum;
        d.missingFields = std::move(missing);
        d.estimatedFields = std::move(estimated);
        return d;
    };
    // A debt needs inputs when its minimum payment is zero, or when the rate or the payment is
    // listed as missing or estimated. Other fields such as the due day do not matter, and an empty
    // list is the same as none.
    for (const auto &c : std::vector<Debt>{{"complete", debt(50, std::nullopt, std::nullopt), false},
                                           {"zero payment", debt(0, std::nullopt, std::nullopt), true},
                                           {"missing rate", debt(50, std::vector<std::string>{"interestRate"}, std::nullopt), true},
                                           {"estimated payment", debt(50, std::nullopt, std::vector<std::string>{"minimumPayment"}), true},
                                           {"other fields", debt(50, std::vector<std::string>{"dueDay"}, std::vector<std::string>{}), false}})
        EXPECT_EQ(debtNeedsInputs(c.debt), c.needs) << c.name;

    const auto balance = [](const char *id, double value) {
        DebtItem d;
        d.id = id;
        d.currentBalance = value;
        return d;
    };
    std::vector<std::string> top;
    // Balances of zero are dropped, the rest are sorted from the largest and cut to three. "a" and
    // "d" both owe 10; the earlier one in the input takes the last place.
    for (const auto &d : topDebts({balance("a", 10), balance("b", 0), balance("c", 30), balance("d", 10), balance("e", 20)}))
        top.push_back(d.id);
    EXPECT_EQ(top, (std::vector<std::string>{"c", "e", "a"}));

    // The category comes from its field: the title is wording, in any language.
    const struct
    {
        const char *row;
        std::vector<DashboardInsight> insights;
        std::optional<std::string> category;
    } outliers[] = {
        {"the field", {{"category-pace-outlier", "", "", "Dining is far ahead of its usual pace", "", {}, {}, "Dining"}}, "Dining"},
        {"a name that ends like the title", {{"category-pace-outlier", "", "", "x", "", {}, {}, "Ahead is far ahead of its usual pace"}},
         "Ahead is far ahead of its usual pace"},
        {"only the title", {{"category-pace-outlier", "", "", "Dining is far ahead of its usual pace", "", {}, {}, {}}}, std::nullopt},
        {"an empty field", {{"category-pace-outlier", "", "", "Dining is far ahead of its usual pace", "", {}, {}, ""}}, std::nullopt},
        {"another insight", {{"anomalies", "", "", "Dining is far ahead of its usual pace", "", {}, {}, "Dining"}}, std::nullopt},
        {"none", {}, std::nullopt},
    };
    // Only an insight of the pace-outlier kind counts, and only its category field is read. If
    // that field is absent, the result is empty, even when the title contains a name.
    for (const auto &c : outliers)
        EXPECT_EQ(paceOutlierCategory(c.insights), c.category) << c.row;
}

} // namespace
} // namespace fenlark::dashboard
