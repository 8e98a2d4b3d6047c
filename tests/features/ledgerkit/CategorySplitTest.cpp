// The split of a transaction in whole cents: the readers of amounts, the remainder and its
// status text, the order of the validation's checks, the editing steps and the picker's offer.
#include "features/ledgerkit/split/rules/CategorySplit.h"
#include "features/ledgerkit/split/page/CategorySplitEditorModel.h"

#include "backend/records/BudgetCategory.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <limits>

namespace fenlark::transactions {
namespace {

using split::centsFromAmount;
using split::parseCents;

// Ids are numbered from 1 in argument order, so the tests can address "line1" or "line2" without
// looking them up.
std::vector<CategoryLineDraft> lines(std::initializer_list<std::pair<const char *, const char *>> categoryAndAmount)
{
    std::vector<CategoryLineDraft> out;
    int n = 0;
    for (const auto &[category, amount] : categoryAndAmount)
        out.push_back({"line" + std::to_string(++n), category, amount});
    return out;
}

records::BudgetCategory splitCategory(const char *id, const char *name)
{
    records::BudgetCategory c;
    c.id = id;
    c.name = name;
    return c;
}

TEST(CategorySplitTest, ReadsAmountsInWholeCentsOnly)
{
    const std::optional<std::int64_t> none;
    // The sum 0.1 + 0.2 is slightly more than 0.3 as a double yet reads as 30 cents, so
    // floating-point noise is tolerated while the real half cent in 10.005 is refused. Zero is a
    // readable amount here; rejecting it is left to validate.
    const struct
    {
        double amount;
        std::optional<std::int64_t> cents;
    } amounts[] = {
        {0.1 + 0.2, 30}, {10.005, none}, {-45.0, -4500}, {19.99, 1999}, {0, 0},
        {std::numeric_limits<double>::infinity(), none}, {std::nan(""), none},
        {9.3e16, none}, // 9.3e18 cents do not fit
    };
    for (const auto &c : amounts)
        EXPECT_EQ(centsFromAmount(c.amount), c.cents) << c.amount;

    // Surrounding blanks and a trailing point are accepted, but a digit must come before the point
    // and at most two after it. The long amounts sit on the limit of a 64-bit count:
    // 92233720368547758.07 is the largest value in cents, and one cent more gives no result
    // instead of wrapping.
    const struct
    {
        const char *text;
        std::optional<std::int64_t> cents;
    } texts[] = {
        {"12.3", 1230}, {"12.", 1200}, {" 7 \n", 700}, {"0", 0}, {"0.05", 5}, {"007.10", 710},
        {".5", none}, {"-1", none}, {"1,000", none}, {"1.234", none}, {"", none}, {"   ", none},
        {"$5", none}, {"1e3", none}, {"1.2.3", none}, {"92233720368547758.07", 9223372036854775807},
        {"92233720368547758.08", none}, {"99999999999999999999", none},
    };
    for (const auto &c : texts)
        EXPECT_EQ(parseCents(c.text), c.cents) << '"' << c.text << '"';
}

TEST(CategorySplitTest, RemainderAndItsStatusText)
{
    // The remainder is taken from the size of the amount, so -45.0 less 20 and 25.00 leaves 0. A
    // line without a category still counts, while unreadable text counts as nothing: 3000 - 0 -
    // 1250 = 1750 cents. An amount that is not whole cents has no remainder at all.
    const struct
    {
        double amount;
        std::vector<CategoryLineDraft> lines;
        std::optional<std::int64_t> remaining;
        const char *text;
        const char *spoken;
        bool balanced;
    } cases[] = {
        {-45.0, lines({{"a", "20"}, {"b", "25.00"}}), 0, "Remaining $0.00", "Remaining $0.00", true},
        {30.0, lines({{"a", "20"}, {"b", "15"}}), -500, "Over $5.00", "Over allocated by $5.00", false},
        {30.0, lines({{"a", "abc"}, {"", "12.5"}}), 1750, "Remaining $17.50", "Remaining $17.50", false},
        {10.005, lines({{"a", "1"}}), std::nullopt, "", "", false},
        // Absurd typed amounts saturate instead of overflowing: still "over".
        {1.0, lines({{"a", "92233720368547758.07"}, {"b", "92233720368547758.07"}}),
         100 - std::numeric_limits<std::int64_t>::max(), "Over $92233720368547757.07", "", false},
    };
    for (const auto &c : cases) {
        const auto remaining = split::remainingCents(c.lines, c.amount);
        EXPECT_EQ(remaining, c.remaining) << c.text;
        // Without a remainder there is no status to build, and dereferencing the empty optional
        // below would be undefined.
        if (!remaining)
            continue;
        const split::AllocationStatus status = split::allocationStatus(*remaining);
        EXPECT_EQ(status.text, c.text);
        // An empty spoken text in the table means the wording is not checked for that case.
        if (*c.spoken) {
            EXPECT_EQ(status.spokenText, c.spoken);
        }
        EXPECT_EQ(status.isBalanced, c.balanced) << c.text;
    }
}

TEST(CategorySplitTest, ValidationReportsTheFirstFailedCheckInOrder)
{
    // Each case breaks more than one rule where it can, so the message shows which check runs
    // first. The transaction amount comes before the lines; then lines are taken one at a time,
    // each by category, repeat and amount; the sum is compared last. A line's bad amount is
    // therefore reported before a missing category on the line after it. The last case adds 100
    // cents to the largest count, which has to end as an unequal sum and not as a wrapped number.
    const struct
    {
        const char *name;
        double amount;
        std::vector<CategoryLineDraft> lines;
        const char *message;
    } cases[] = {
        {"zero amount before the lines", 0.0, lines({{"a", "5"}}), "Enter a non-zero amount with exact cents."},
        {"inexact amount", 10.005, lines({{"a", "10.01"}}), "Enter a non-zero amount with exact cents."},
        {"no lines", 5.0, {}, "Select a category."},
        {"a line's amount before the next line's category", 5.0, lines({{"a", "x"}, {"", "5"}}),
         "Enter a non-zero exact-cent amount for every category."},
        {"category before amount on one line", 5.0, lines({{"", "x"}}), "Select a category for every allocation."},
        {"repeat before amount", 5.0, lines({{"a", "2"}, {"a", "0"}}), "Each category can be used only once."},
        {"zero typed", 5.0, lines({{"a", "0.00"}}), "Enter a non-zero exact-cent amount for every category."},
        {"three decimals", 5.0, lines({{"a", "1.234"}}), "Enter a non-zero exact-cent amount for every category."},
        {"sum short", 5.0, lines({{"a", "2"}, {"b", "2.99"}}), "Category allocations must equal the transaction amount exactly."},
        {"sum past the range", 1.0, lines({{"a", "92233720368547758.07"}, {"b", "1"}}),
         "Category allocations must equal the transaction amount exactly."},
    };
    for (const auto &c : cases) {
        const auto result = split::validate(c.lines, c.amount);
        ASSERT_FALSE(result.has_value()) << c.name;
        EXPECT_EQ(result.error(), c.message) << c.name;
    }

    // The 21 categories differ and their amounts add up to 21.0, so the number of lines is the one
    // thing wrong. Dropping a line and a dollar makes the same list valid.
    std::vector<CategoryLineDraft> many;
    for (int i = 0; i < 21; ++i)
        many.push_back({std::to_string(i), "c" + std::to_string(i), "1"});
    EXPECT_EQ(split::validate(many, 21.0).error(), "Use at most 20 categories.");
    many.pop_back();
    EXPECT_TRUE(split::validate(many, 20.0).has_value()) << "twenty lines are allowed";
}

TEST(CategorySplitTest, AValidSplitCarriesTheTransactionsSign)
{
    // Typed amounts carry no sign; the result takes it from the transaction, so 20 becomes -20.0.
    // An id that no category list knows still passes, because validate is given no categories to
    // look it up in.
    const auto negative = split::validate(lines({{"a", "20"}, {"unknown-category", "25.00"}}), -45.0);
    ASSERT_TRUE(negative.has_value());
    const std::vector<records::TransactionCategoryLine> expected{{"a", -20.0}, {"unknown-category", -25.0}};
    EXPECT_EQ(negative.value(), expected);

    // 0.1 + 0.2 as a transaction amount is 30 cents exactly.
    const auto cents = split::validate(lines({{"a", "0.10"}, {"b", "0.2"}}), 0.1 + 0.2);
    ASSERT_TRUE(cents.has_value());
    // Compared for exact equality: 20 cents must convert to the very double that the literal 0.2
    // gives, with no residue from subtraction.
    EXPECT_EQ(cents.value()[1].amount, 0.2);
}

TEST(CategorySplitTest, EditingStepsKeepTheLimitsAndFillTheRemainder)
{
    std::vector<CategoryLineDraft> one = lines({{"", ""}});
    // A split keeps at least one line, so removing the sole line is refused and changes nothing.
    EXPECT_FALSE(split::removeLine(one, "line1")) << "the last line stays";
    ASSERT_TRUE(split::addLine(one));
    // Ids must stay distinct within the list, since removal and selection find a line by its id.
    EXPECT_NE(one[1].id, one[0].id);
    EXPECT_TRUE(split::removeLine(one, "line1"));
    ASSERT_EQ(one.size(), 1u);
    // Numbers follow the current position, not the id, so the line added second is now number 1.
    // An id that is not in the list also gives 1.
    EXPECT_EQ(split::lineNumber(one, one[0].id), 1u);
    EXPECT_EQ(split::lineNumber(one, "gone"), 1u);

    // Nineteen lines leave room for one: the first call reaches the limit of 20 and the second is
    // refused without growing the list.
    std::vector<CategoryLineDraft> full(19, CategoryLineDraft{});
    EXPECT_TRUE(split::addLine(full));
    EXPECT_FALSE(split::addLine(full));
    EXPECT_EQ(full.size(), 20u);

    // Choosing a category fills the amount only when the text is exactly empty and something is
    // left: 20.00 - 7.50 gives "12.50". A typed amount or even a single blank is kept, and a zero,
    // negative or missing remainder leaves the text empty.
    const struct
    {
        const char *name;
        double amount;
        std::vector<CategoryLineDraft> lines;
        const char *filled;
    } fills[] = {
        {"empty amount gets the rest", 20.0, lines({{"a", "7.50"}, {"", ""}}), "12.50"},
        {"a typed amount stays", 20.0, lines({{"a", "7.50"}, {"", "1"}}), "1"},
        {"a blank is not empty", 20.0, lines({{"a", "7.50"}, {"", " "}}), " "},
        {"nothing remains", 20.0, lines({{"a", "20"}, {"", ""}}), ""},
        {"over allocated", 20.0, lines({{"a", "25"}, {"", ""}}), ""},
        {"inexact transaction", 10.005, lines({{"a", "1"}, {"", ""}}), ""},
    };
    for (const auto &c : fills) {
        std::vector<CategoryLineDraft> edited = c.lines;
        ASSERT_TRUE(split::selectCategory(edited, "line2", "b", c.amount)) << c.name;
        EXPECT_EQ(edited[1].categoryId, "b") << c.name;
        EXPECT_EQ(edited[1].amount, c.filled) << c.name;
        // The text written into a line must read back as the same cents, or a filled line would
        // not balance.
        EXPECT_EQ(split::parseCents(split::centsText(1250)), 1250);
    }
    std::vector<CategoryLineDraft> unchanged = lines({{"a", ""}});
    // An id that matches no line reports false and must leave the drafts as they were.
    EXPECT_FALSE(split::selectCategory(unchanged, "gone", "b", 5.0));
    EXPECT_EQ(unchanged, lines({{"a", ""}}));
}

TEST(CategorySplitTest, ThePickerOffersItsOwnAndUnusedCategoriesInOrder)
{
    const std::vector<records::BudgetCategory> categories{splitCategory("a", "Food"), splitCategory("b", "Rent"),
                                                          splitCategory("c", "Fun"), splitCategory("d", "Gas")};
    const auto drafts = lines({{"c", "1"}, {"a", "2"}, {"", "3"}});
    EXPECT_EQ(split::availableCategories(drafts, "line2", categories), (std::vector<std::size_t>{0, 1, 3}));
    EXPECT_EQ(split::availableCategories(drafts, "line3", categories), (std::vector<std::size_t>{1, 3}));
    EXPECT_EQ(split::availableCategories(drafts, "gone", categories), (std::vector<std::size_t>{1, 3}));
}

TEST(CategorySplitTest, TheSectionModelAnnouncesEveryEditAndDrawsTheLines)
{
    // The fatal testers watch both list models through every step below, so a row change announced
    // wrongly stops the test at once.
    CategorySplitEditorModel model;
    QAbstractItemModelTester linesTester(model.linesModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester pickerTester(model.pickerModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy edits(&model, &CategorySplitEditorModel::linesEdited);

    auto fill = splitCategory("a", "Food");
    fill.color = "#16A34A";
    model.setCategories({fill, splitCategory("b", "Rent")});
    model.setTransactionAmount(-30.0);
    // Loading drafts from the owner must not raise linesEdited, or an owner that stores edits and
    // sets them again would be answered by its own change. The status is still recomputed: 30 less
    // 10 leaves 20.
    model.setLineDrafts(lines({{"a", "10"}, {"", ""}}));
    EXPECT_EQ(edits.count(), 0) << "the owner's own lines are not an edit";
    EXPECT_EQ(model.statusText(), QStringLiteral("Remaining $20.00"));

    const QAbstractItemModel &rows = *model.linesModel();
    const QHash<int, QByteArray> roles = rows.roleNames();
    // Looks up a role number by its name. QHash::key gives 0 for a name it does not find, which is
    // Qt::DisplayRole, so a misspelt role shows up as a wrong value and not as an error.
    const auto role = [&roles](const char *name) { return roles.key(name); };
    EXPECT_EQ(rows.index(0, 0).data(role("categoryName")).toString(), QStringLiteral("Food"));
    // The color was set in capitals; the row hands it out in the lower-case form.
    EXPECT_EQ(rows.index(0, 0).data(role("badgeColor")).toString(), QStringLiteral("#16a34a"));
    EXPECT_FALSE(rows.index(1, 0).data(role("hasCategory")).toBool());
    EXPECT_EQ(rows.index(1, 0).data(role("removeLabel")).toString(), QStringLiteral("Remove category line 2"));

    // The picker has to be opened for a line first, because the choice that follows names just the
    // category. Choosing closes it, fills the empty amount with the remaining 20.00 and counts as
    // one edit although two fields change.
    model.openPicker(QStringLiteral("line2"));
    ASSERT_EQ(model.pickerModel()->rowCount(), 1) << "Food is taken by line 1";
    model.choosePickerCategory(QStringLiteral("b"));
    EXPECT_FALSE(model.isPickerOpen());
    EXPECT_EQ(edits.count(), 1);
    EXPECT_EQ(model.lineDrafts()[1].amount, "20.00");
    EXPECT_TRUE(model.isBalanced());
    EXPECT_TRUE(split::validate(model.lineDrafts(), model.transactionAmount()).has_value());

    // All three editing calls must be refused while disabled, and none may raise linesEdited.
    model.setDisabled(true);
    model.addLine();
    model.setAmount(QStringLiteral("line1"), QStringLiteral("3"));
    model.removeLine(QStringLiteral("line1"));
    EXPECT_EQ(edits.count(), 1) << "a disabled section changes nothing";

    model.setDisabled(false);
    model.setAmount(QStringLiteral("line1"), QStringLiteral("1x"));
    EXPECT_EQ(edits.count(), 2);
    EXPECT_EQ(model.statusText(), QStringLiteral("Remaining $10.00")) << "an unreadable amount counts 0";
    // Two lines exist already, so 18 of the 25 calls add a line and the last seven are refused.
    for (int i = 0; i < 25; ++i)
        model.addLine();
    EXPECT_EQ(rows.rowCount(), 20);
    EXPECT_FALSE(model.canAddLine());
    EXPECT_EQ(model.addLineText(), QStringLiteral("20 category limit"));
}

} // namespace
} // namespace fenlark::transactions
