/*
 * Checks the budget draft sheet at two levels: the functions that word its texts, called with
 * hand-built drafts, and the sheet model on a DashboardIntelStore over a fake backend. In the
 * model tests a draft arrives as JSON on the store's query, the sheet asks for the budgets of the
 * draft's month, and the reply turns into the comparison text. Actions on the sheet travel the
 * other way as backend calls, which the test answers or refuses. The fixture starts the store
 * first, because the draft query has to be live before a draft can be sent.
 */
#include "DashboardHarness.h"

#include "features/dashboard/budgetdraft/page/BudgetDraftSheetModel.h"
#include "features/dashboard/budgetdraft/rules/BudgetDraftTexts.h"
#include "features/dashboard/insights/store/DashboardIntelStore.h"

#include "support/GermanLocale.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace fenlark::dashboard::testing {
namespace {

using namespace BudgetDraftTexts;

const char *kSheetDraft = "budgetDerivation:getBudgetDraft";
const char *kBudgets = "budgets:getBudgetsForMonth";

BudgetDraftLine line(std::string id, std::string scope, double proposed)
{
    BudgetDraftLine l;
    l.categoryId = std::move(id);
    l.categoryName = "Name " + l.categoryId;
    l.scope = std::move(scope);
    l.classification = "steady";
    l.lineStatus = "pending";
    l.proposedAmount = proposed;
    return l;
}

TEST(BudgetDraftTexts, ComparisonCountsOnlyKeptLines)
{
    BudgetDraft draft;
    draft.proposedTotal = 1000;
    auto skipped = line("s", "joint", 100);
    skipped.lineStatus = "skipped";
    auto lumpy = line("l", "joint", 100);
    lumpy.classification = "lumpy";
    // Lines a and b make up the current total. The skipped and the lumpy line are left out,
    // together with their budgets of 999.
    draft.lines = {line("a", "joint", 500), line("b", "personal", 380), skipped, lumpy};
    // A budget without a scope counts as joint: a has 400 + 100 = 500, and its personal 55 does
    // not belong to the joint line. With b's 380 the current total is 880.
    const std::vector<CurrentDraftBudget> budgets = {
        {"a", 400, std::nullopt, "Expense"}, {"a", 100, std::string("joint"), "Expense"}, {"a", 55, std::string("personal"), "Expense"},
        {"b", 380, std::string("personal"), "Expense"}, {"s", 999, std::nullopt, "Expense"}, {"l", 999, std::nullopt, "Expense"}};
    // Budgets that are not loaded give no amount, while loaded budgets without an entry for the
    // category give 0. The difference keeps unknown apart from unbudgeted.
    EXPECT_EQ(currentAmount(draft.lines[0], nullptr), std::nullopt);
    EXPECT_EQ(currentAmount(draft.lines[0], &budgets), 500);
    EXPECT_EQ(currentAmount(line("z", "joint", 1), &budgets), 0);

    struct Case
    {
        double total;
        bool failed;
        const std::vector<CurrentDraftBudget> *budgets;
        const char *expected;
    };
    // The draft's own total is compared with 880, and the difference is rounded to whole dollars,
    // halves away from zero: 880.49 leaves 0.49 and reads as the same, 879.5 leaves -0.5 and reads
    // as one dollar less, 2114.5 leaves 1234.5 and reads as 1,235 more. A failure wins even when
    // budgets are passed.
    const std::vector<Case> cases = {
        {1000, false, &budgets, "+$120 vs. now"},
        {880.49, false, &budgets, "Same as now"},
        {879.5, false, &budgets, "\u2212$1 vs. now"},
        {834.4, false, &budgets, "\u2212$46 vs. now"},
        {2114.5, false, &budgets, "+$1,235 vs. now"},
        {1000, false, nullptr, "Checking current budgets\u2026"},
        {1000, true, &budgets, "Couldn't load current budgets"},
    };
    for (const auto &c : cases) {
        draft.proposedTotal = c.total;
        EXPECT_EQ(comparisonText(draft, c.budgets, c.failed), c.expected) << c.total;
    }
}

TEST(BudgetDraftTexts, BasisRowsAndAppliedTexts)
{
    BudgetDraft draft;
    draft.targetMonth = "2026-03";
    draft.proposedTotal = 4250;
    struct Basis
    {
        std::vector<std::optional<double>> months;
        const char *expected;
    };
    // Fractions are cut off, not rounded: 1.9 months reads as last month, and 0.4 leaves no whole
    // month, which gives the same text as no observation.
    for (const auto &c : std::vector<Basis>{{{}, "Based on your recent spending"},
                                            {{std::nullopt, 0.4}, "Based on your recent spending"},
                                            {{1.9, std::nullopt}, "Based on last month"},
                                            {{6, 2}, "Based on your last 6 months"}}) {
        draft.lines.clear();
        for (auto m : c.months) {
            draft.lines.push_back(line("x", "joint", 1));
            draft.lines.back().monthsObserved = m;
        }
        EXPECT_EQ(basisText(draft), c.expected);
    }
    draft.lines = {line("x", "joint", 1)};
    draft.lines[0].monthsObserved = 3;
    EXPECT_EQ(accessibilityLabel(draft, "+$120 vs. now"),
              "Proposed budget for March 2026, $4,250.00. Based on your last 3 months. +$120 vs. now.");
    EXPECT_EQ(draftMonthLabel("next"), "next");
    {
        // Month names follow the locale in force. The inner block ends the life of the German
        // setting before the checks below, which expect English texts.
        const fenlark::testing::GermanLocale german;
        EXPECT_EQ(draftMonthLabel("2026-03"), "März 2026");
    }
    EXPECT_EQ(countText(1), "1 category");
    EXPECT_EQ(countText(2), "2 categories");

    struct Detail
    {
        const char *name;
        BudgetDraftLine line;
        std::optional<double> current;
        const char *expected;
    };
    auto personal = line("p", "personal", 1);
    personal.medianSpend = 212.4;
    auto newCategory = line("n", "joint", 1);
    newCategory.reason = "New category (no history yet)";
    auto personalReason = line("q", "personal", 1);
    personalReason.reason = " \tFresh start\t (x)";
    auto lumpy = line("l", "joint", 1);
    lumpy.classification = "lumpy";
    auto lumpyWithSize = lumpy;
    lumpyWithSize.derivedAmount = 1200;
    auto negativeMedian = line("m", "joint", 1);
    negativeMedian.medianSpend = -20;
    // A known current budget takes the place of the reason: 0.004 counts as no budget, while 0.30
    // is one and rounds to $0. Without it the reason is shown up to its bracket, trimmed of spaces
    // and tabs. A lumpy line leaves out the current budget and names its derived amount if it has
    // one. A negative median is shown as 0.
    for (const auto &c : std::vector<Detail>{
             {"personal with budget", personal, 250, "Personal \u00B7 Now $250 \u00B7 typical $212/mo"},
             {"new category", newCategory, std::nullopt, "New category"},
             {"personal, cut reason", personalReason, std::nullopt, "Personal \u00B7 Fresh start"},
             {"zero budget", newCategory, 0.004, "No budget yet"},
             {"small budget", newCategory, 0.30, "Now $0"},
             {"reserve", lumpy, 50, "Irregular \u00B7 kept as a reserve"},
             {"reserve with size", lumpyWithSize, std::nullopt, "Irregular \u00B7 ~$1,200 when it hits"},
             {"negative median", negativeMedian, std::nullopt, "typical $0/mo"}})
        EXPECT_EQ(lineDetailText(c.line, c.current), c.expected) << c.name;

    // The edited amount replaces the proposed 100. Cents appear only if some are left after
    // rounding: 450.004 becomes $450, 450.5 becomes $450.50.
    auto edited = line("e", "joint", 100);
    edited.userEditedAmount = 450.004;
    EXPECT_EQ(lineAmountText(edited), "$450");
    edited.userEditedAmount = 450.5;
    EXPECT_EQ(lineAmountText(edited), "$450.50");
    auto skipped = line("s", "joint", 1);
    skipped.lineStatus = "skipped";
    EXPECT_EQ(lineOpacity(skipped), 0.55);
    // Being lumpy outweighs being skipped, so the same line goes from dimmed to full strength.
    skipped.classification = "lumpy";
    EXPECT_EQ(lineOpacity(skipped), 1.0);

    EXPECT_EQ(appliedText({"2026-03", 12, 0, 0, 4250}), "12 categories budgeted at $4,250.00 for March 2026.");
    EXPECT_EQ(appliedText({"2026-03", 1, 0, 0, 0.004}), "1 category budgeted at $0.00 for March 2026.");
}

class SheetModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store.start();
        d.pump();
    }
    // The id is fixed and so is the total of 1000, so the comparison texts below are 1000 minus
    // the current budgets. The lines are JSON objects joined by commas and go in as they are,
    // without escaping.
    void sendDraft(const std::string &month, const std::string &lines)
    {
        d.send(kSheetDraft, R"({"_id":"draft_1","targetMonth":")" + month
                           + R"(","proposedTotal":1000,"conservativeMonthlyIncome":4000,"isProposer":true,"lines":[)" + lines + "]}");
    }
    static std::string lineJson(const std::string &id, const std::string &status = "pending")
    {
        return R"({"categoryId":")" + id + R"(","categoryName":"N)" + id + R"(","classification":"steady","scope":"joint",)"
               R"("proposedAmount":400,"confidence":"high","reason":"Median","lineStatus":")" + status + R"("})";
    }

    DashboardHarness d;
    // Declared after the harness because it is built from the harness's facade, timers and clock;
    // members are destroyed in reverse order, so the store goes first.
    DashboardIntelStore store{{d.h.facade.get(), d.h.timers, d.clock()}};
};

TEST_F(SheetModelTest, FollowsTheDraftAndItsMonthsBudgets)
{
    BudgetDraftSheetModel sheet(&store, d.h.facade.get());
    // Watches the line model for the rest of the test and aborts on a change that breaks the item
    // model contract, such as a row count that does not match the announced insertion.
    QAbstractItemModelTester tester(qobject_cast<QAbstractItemModel *>(sheet.lines()), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(sheet.state(), BudgetDraftSheetModel::State::Empty);
    // Without a draft there is no month to ask for, so no budget query goes out.
    EXPECT_EQ(d.queries(kBudgets), 0u);

    sendDraft("2025-04", lineJson("a") + "," + lineJson("b", "skipped"));
    EXPECT_EQ(sheet.state(), BudgetDraftSheetModel::State::Draft);
    EXPECT_EQ(sheet.countText(), "2 categories");
    EXPECT_EQ(sheet.comparisonText(), "Checking current budgets\u2026");
    ASSERT_EQ(sheet.lineModel().rows().size(), 2u);
    EXPECT_TRUE(sheet.lineModel().rows()[0].showsDivider);
    EXPECT_FALSE(sheet.lineModel().rows()[1].showsDivider);
    const auto *lines = qobject_cast<QAbstractItemModel *>(sheet.lines());
    EXPECT_EQ(lines->index(1, 0).data(lines->roleNames().key("switchLabel")).toString(), "Include Nb");
    EXPECT_EQ(d.h.live(kBudgets)->args, R"({"month":"2025-04"})");

    // Line b is skipped, so a's budget alone counts: 1000 - 880 = 120.
    d.send(kBudgets, R"([{"categoryId":"a","amount":880,"categoryType":"Expense"}])");
    EXPECT_EQ(sheet.comparisonText(), "+$120 vs. now");
    EXPECT_EQ(sheet.basisLine(), sheet.basisText() + QStringLiteral(" \u00B7 +$120 vs. now"));
    EXPECT_EQ(sheet.lineModel().rows()[0].currentAmount, 880);

    // A change of lines only keeps the load; another month loads again.
    sendDraft("2025-04", lineJson("a", "skipped") + "," + lineJson("b"));
    EXPECT_EQ(d.queries(kBudgets), 1u);
    sendDraft("2025-05", lineJson("a"));
    // April's budgets do not stand for a May draft, so the text goes back to checking until May's
    // arrive.
    EXPECT_EQ(sheet.comparisonText(), "Checking current budgets\u2026");
    EXPECT_EQ(d.h.live(kBudgets)->args, R"({"month":"2025-05"})");

    d.fail(kBudgets);
    EXPECT_EQ(sheet.comparisonText(), "Couldn't load current budgets");

    sheet.setLineIncluded(0, false);
    EXPECT_EQ(d.h.call("budgetDerivation:updateDraftLine")->args,
              R"({"draftId":"draft_1","categoryId":"a","scope":"joint","action":"skip"})");
}

// A draft for a month nobody has budgeted yet is compared with the month before it, whose budgets
// are the ones in force now; once its own month has budgets, those.
TEST_F(SheetModelTest, ADraftForAnUnbudgetedMonthIsComparedWithTheMonthBefore)
{
    BudgetDraftSheetModel sheet(&store, d.h.facade.get());
    sendDraft("2026-01", lineJson("a") + "," + lineJson("b"));
    // January's empty list makes the sheet ask for December 2025, across the turn of the year.
    // Both budget queries are then open, so a reply is aimed by a piece of the query's arguments.
    d.send(kBudgets, "[]", R"("month":"2026-01")");
    EXPECT_EQ(sheet.comparisonText(), "Checking current budgets\u2026");
    d.send(kBudgets, R"([{"categoryId":"a","amount":600,"categoryType":"Expense"},)"
                     R"({"categoryId":"b","amount":300,"categoryType":"Expense"}])",
           R"("month":"2025-12")");
    EXPECT_EQ(sheet.comparisonText(), "+$100 vs. now");
    ASSERT_EQ(sheet.lineModel().rows().size(), 2u);
    EXPECT_EQ(sheet.lineModel().rows()[0].currentAmount, 600);
    EXPECT_EQ(lineDetailText(sheet.lineModel().rows()[1].line, sheet.lineModel().rows()[1].currentAmount), "Now $300");

    // Budgets set for January itself take over.
    d.send(kBudgets, R"([{"categoryId":"a","amount":1000,"categoryType":"Expense"}])", R"("month":"2026-01")");
    EXPECT_EQ(sheet.comparisonText(), "Same as now");
    // The two months are not mixed line by line: b has no January budget and shows 0, not
    // December's 300.
    EXPECT_EQ(sheet.lineModel().rows()[1].currentAmount, 0);

    // A failure of the month before is said as any other.
    sendDraft("2026-03", lineJson("a"));
    d.send(kBudgets, "[]", R"("month":"2026-03")");
    d.h.live(kBudgets, R"("month":"2026-02")")->fail(realtime::ClientError::serverError("boom"));
    d.pump();
    EXPECT_EQ(sheet.comparisonText(), "Couldn't load current budgets");
}

TEST_F(SheetModelTest, AFailedDismissalStaysOpenWithItsError)
{
    sendDraft("2025-04", lineJson("a"));
    // The sheet is made after the draft arrived, so it has to pick up what the store already
    // holds.
    BudgetDraftSheetModel sheet(&store, d.h.facade.get());
    QSignalSpy closes(&sheet, &BudgetDraftSheetModel::closeRequested);
    QSignalSpy errors(&sheet, &BudgetDraftSheetModel::errorChanged);

    sheet.dismiss();
    d.refuse("budgetDerivation:dismissBudgetDraft", "Uncaught Error: Only the proposer can dismiss");
    EXPECT_EQ(closes.count(), 0) << "the refusal is shown where it happened";
    EXPECT_TRUE(sheet.hasError());
    EXPECT_EQ(sheet.errorMessage(), "Only the proposer can dismiss");
    EXPECT_EQ(sheet.errorAccessibilityLabel(), "Something went wrong. Only the proposer can dismiss");
    EXPECT_GE(errors.count(), 1);

    sheet.clearError();
    EXPECT_FALSE(sheet.hasError());
    EXPECT_EQ(sheet.errorMessage(), "Try again.");
    sheet.dismiss();
    d.reply("budgetDerivation:dismissBudgetDraft", "null");
    EXPECT_EQ(closes.count(), 1);
}

TEST_F(SheetModelTest, ASuccessfulApplyStaysShownWhenTheDraftGoes)
{
    sendDraft("2025-04", lineJson("a"));
    BudgetDraftSheetModel sheet(&store, d.h.facade.get());
    EXPECT_EQ(sheet.applyTitle(), "Apply budget");
    sheet.apply();
    EXPECT_TRUE(sheet.isApplying());
    EXPECT_EQ(sheet.applyTitle(), "Applying\u2026");
    d.reply("budgetDerivation:applyBudgetDraft",
            R"({"targetMonth":"2025-04","appliedCount":1,"skippedCount":0,"lumpyCount":0,"appliedTotal":400})");
    EXPECT_FALSE(sheet.isApplying());
    // The draft disappears after the apply. The sheet holds on to the result and shows Applied
    // instead of falling back to Empty.
    d.send(kSheetDraft, "null");
    EXPECT_EQ(sheet.state(), BudgetDraftSheetModel::State::Applied);
    EXPECT_EQ(sheet.appliedText(), "1 category budgeted at $400.00 for April 2025.");
}

} // namespace
} // namespace fenlark::dashboard::testing
