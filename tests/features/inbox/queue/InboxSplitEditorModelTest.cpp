// The queue's split editor: the blank line it draws for no lines, the remaining figure and the
// amount prefill in whole cents, the 20-line limit, one use per category, and that every edit is
// reported as the whole new list.
#include "QueueFixtures.h"

#include "features/inbox/queue/page/InboxSplitEditorModel.h"
#include "platform/listmodel/KeyedListModel.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

namespace fenlark::inbox::testing {
namespace {

using fenlark::testing::CaseName;
using fenlark::testing::NamedCase;

// An editor whose owner stores each reported list and hands it back, as the queue does.
struct Owned
{
    // Connecting before the first give keeps the order the tests rely on. Their report counts also
    // need setInputs to emit nothing itself: two gives and one addLine must leave exactly one
    // report.
    explicit Owned(double amount, std::vector<CategoryLineDraft> lines = {})
        : amount(amount)
    {
        // The lambda runs inside the editor's own edit call, so when addLine or pickCategory
        // returns, the editor has already been handed the new list. give takes its argument by
        // value, so setInputs works on a copy and not on the list being reported.
        QObject::connect(&editor, &InboxSplitEditorModel::linesEdited, [this](const std::vector<CategoryLineDraft> &next) {
            reports.push_back(next);
            give(next);
        });
        give(std::move(lines));
    }
    void give(std::vector<CategoryLineDraft> lines) { editor.setInputs(householdCategories(), {}, std::move(lines), amount); }
    std::vector<std::string> amounts() const
    {
        std::vector<std::string> out;
        for (const auto &line : editor.displayLines())
            out.push_back(line.amount);
        return out;
    }

    // Declaration order matters here: the tester reads editor.lines() while it is being built, so
    // editor has to come first. Fatal mode ends the run as soon as the lines model breaks the item
    // model contract, for example by a wrong insert or remove signal.
    double amount;
    InboxSplitEditorModel editor;
    QAbstractItemModelTester tester{editor.lines(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    std::vector<std::vector<CategoryLineDraft>> reports;
};

TEST(InboxSplitEditor, NoLinesDrawOneBlankLineThatAddingKeeps)
{
    Owned owned(-45.5);
    ASSERT_EQ(owned.editor.lines()->count(), 1);
    EXPECT_FALSE(owned.editor.showsRemaining());
    EXPECT_FALSE(owned.editor.lines()->value(0, "canRemove").toBool());
    EXPECT_EQ(owned.editor.lines()->value(0, "categoryName").toString(), QStringLiteral("Select category"));
    const std::string blank = owned.editor.displayLines().front().id;
    owned.give({});
    EXPECT_EQ(owned.editor.displayLines().front().id, blank) << "the blank line keeps its id across redraws";

    // Adding while only the blank line is drawn turns that line into a real one: the report holds
    // it under the id it already had, followed by the new line.
    owned.editor.addLine();
    ASSERT_EQ(owned.reports.size(), 1u);
    ASSERT_EQ(owned.reports[0].size(), 2u);
    EXPECT_EQ(owned.reports[0][0].id, blank);
    EXPECT_NE(owned.reports[0][1].id, blank);
    EXPECT_TRUE(owned.editor.showsRemaining());
    EXPECT_EQ(owned.editor.lines()->value(1, "amountAccessibleName").toString(), QStringLiteral("Allocation amount for category line 2"));
    // This removal is the second report and leaves one line, whose spoken name is numbered from
    // its new position. The next removeLine finds a single line and does nothing, so the count
    // stays at 2.
    owned.editor.removeLine(0);
    EXPECT_EQ(owned.editor.lines()->value(0, "removeAccessibleName").toString(), QStringLiteral("Remove category line 1"));
    owned.editor.removeLine(0);
    EXPECT_EQ(owned.reports.size(), 2u) << "the last line stays";
}

// An aggregate with a base, so the inner braces in the table below fill NamedCase and the rest
// follow in field order. The defaults let a case stop early.
struct FigureCase : NamedCase
{
    double amount = 0;
    std::vector<std::string> typed; // one line each
    int pickOn = -1;                // a category picked on this line
    std::vector<std::string> after;
    const char *remaining = "";     // empty: no figure
    bool balanced = false;
};

class Figures : public ::testing::TestWithParam<FigureCase>
{};

TEST_P(Figures, CountOnlyExactCentsAndPrefillThePickedLine)
{
    const FigureCase &c = GetParam();
    std::vector<CategoryLineDraft> lines;
    for (std::size_t i = 0; i < c.typed.size(); ++i)
        lines.push_back({"l" + std::to_string(i), i == 0 ? "cat_food" : "", c.typed[i]});
    Owned owned(c.amount, lines);
    // The pick is reported, stored and handed back before this returns, so amounts() reads the
    // prefill from the stored list.
    if (c.pickOn >= 0)
        owned.editor.pickCategory(c.pickOn, QStringLiteral("cat_fuel"));
    EXPECT_EQ(owned.amounts(), c.after);
    EXPECT_EQ(owned.editor.showsRemaining(), *c.remaining != '\0');
    if (*c.remaining) {
        EXPECT_EQ(owned.editor.remainingText(), QString::fromUtf8(c.remaining));
    }
    EXPECT_EQ(owned.editor.isBalanced(), c.balanced);
}

INSTANTIATE_TEST_SUITE_P(
    Queue, Figures,
    ::testing::Values(
        FigureCase{{"remaining"}, -45.5, {"20.00", ""}, -1, {"20.00", ""}, "Remaining $25.50"},
        FigureCase{{"prefillBalances"}, -45.5, {"20.00", ""}, 1, {"20.00", "25.50"}, "Remaining $0.00", true},
        FigureCase{{"typedAmountKept"}, -45.5, {"20.00", "3"}, 1, {"20.00", "3"}, "Remaining $22.50"},
        FigureCase{{"coveredLeavesItEmpty"}, -45.5, {"45.50", ""}, 1, {"45.50", ""}, "Remaining $0.00", true},
        FigureCase{{"overAllocatedInParentheses"}, 10, {"8.00", "4.25"}, -1, {"8.00", "4.25"}, "Remaining ($2.25)"},
        FigureCase{{"refusedTextsCountZero"}, 10, {"12.345", "1,000", ".5", ".", "-2"}, -1,
                   {"12.345", "1,000", ".5", ".", "-2"}, "Remaining $10.00"},
        FigureCase{{"oneLineShowsNoFigure"}, -45.5, {"20.00"}, -1, {"20.00"}, "", false},
        FigureCase{{"noExactCentsNoFigureNoPrefill"}, 3.14159, {"1.00", ""}, 1, {"1.00", ""}, "", false}),
    CaseName{});

TEST(InboxSplitEditor, SumsPastTheIntegerRangeReadAsOverAllocated)
{
    // Each amount is 9,000,000,000,000,000,000 cents, just under the largest signed 64-bit value
    // of about 9.22e18, so one fits and two do not. A sum that wrapped round would turn negative
    // and make the remainder look positive, hence the check for a value below zero.
    Owned owned(10, {{"a", "", "90000000000000000"}, {"b", "", "90000000000000000"}, {"c", "", ""}});
    ASSERT_TRUE(owned.editor.remainingCents());
    EXPECT_LT(*owned.editor.remainingCents(), 0);
    // Only the opening parenthesis is checked, since the digits of a sum beyond the range are not
    // part of the promise.
    EXPECT_TRUE(owned.editor.remainingText().startsWith(QStringLiteral("Remaining (")));
    owned.editor.pickCategory(2, QStringLiteral("cat_fuel"));
    EXPECT_EQ(owned.amounts().back(), "") << "nothing left to prefill";
}

TEST(InboxSplitEditor, TwentyLinesAreTheLimit)
{
    // Nineteen is one below the limit, so the first addLine reaches 20 and is reported, while the
    // second is refused without a report.
    std::vector<CategoryLineDraft> lines;
    for (int i = 0; i < 19; ++i)
        lines.push_back({"l" + std::to_string(i), "", ""});
    Owned owned(100, lines);
    EXPECT_TRUE(owned.editor.canAddLine());
    owned.editor.addLine();
    EXPECT_EQ(owned.editor.displayLines().size(), 20u);
    EXPECT_FALSE(owned.editor.canAddLine());
    EXPECT_EQ(owned.editor.limitNote(), QStringLiteral("20 category limit"));
    owned.editor.addLine();
    EXPECT_EQ(owned.reports.size(), 1u);
}

TEST(InboxSplitEditor, ACategoryStandsOnOneLineOnly)
{
    Owned owned(100, {{"a", "cat_food", ""}, {"b", "", ""}, {"c", "cat_fuel", ""}});
    const auto ids = [](const std::vector<records::BudgetCategory> &categories) {
        std::vector<std::string> out;
        for (const auto &category : categories)
            out.emplace_back(category.id);
        return out;
    };
    // The editor offers what it is given (the row passes the active categories of one kind).
    EXPECT_EQ(ids(owned.editor.availableCategories(0)), (std::vector<std::string>{"cat_food", "cat_old", "cat_pay", "cat_side"}));
    EXPECT_EQ(ids(owned.editor.availableCategories(1)), (std::vector<std::string>{"cat_old", "cat_pay", "cat_side"}));
    EXPECT_EQ(owned.editor.lines()->value(0, "categoryName").toString(), QStringLiteral("Groceries"));
    EXPECT_EQ(owned.editor.lines()->value(0, "categoryIcon").toString(), QStringLiteral("🛒"));

    // Typing reports once per change; the same text again is no change.
    owned.editor.setAmount(1, QStringLiteral("12."));
    owned.editor.setAmount(1, QStringLiteral("12."));
    EXPECT_EQ(owned.reports.size(), 1u);
    // The text is kept as typed, with its trailing point, and is not rewritten as 12.00 while the
    // user may still be typing.
    EXPECT_EQ(owned.editor.displayLines()[1].amount, "12.");
}

} // namespace
} // namespace fenlark::inbox::testing
