/*
 * Checks the wording shown around bulk changes: the message after a category update, the alert and
 * headline for marking transfers, the selection bar's labels and the summary of an undo. Counts
 * and skip reasons go in and one finished sentence or a dotted list comes out, with parts that
 * count zero left out. The category messages run as named parameter cases; the transfer texts are
 * read from one result that the test fills step by step.
 */
#include "features/transactions/rules/BulkTexts.h"

#include "features/transactions/records/BulkTransferResult.h"
#include "features/transactions/records/BulkTransferUndoResult.h"

#include "support/NamedCase.h"

#include <gtest/gtest.h>

namespace fenlark::transactions::bulk {
namespace {

using fenlark::testing::CaseName;

// The inner braces of a case fill the NamedCase base, which aggregate initialization takes before
// the members, so the field order here is the order of values in the suite below.
struct UpdateCase : fenlark::testing::NamedCase
{
    std::int64_t requested;
    std::int64_t updated;
    // Unset and 0 are separate inputs; neither adds a part about sealed months.
    std::optional<std::int64_t> sealed;
    const char *expected;
};

class CategoryUpdateMessageTest : public ::testing::TestWithParam<UpdateCase>
{
};

TEST_P(CategoryUpdateMessageTest, SaysWhatMovedAndWhatWasSkipped)
{
    const UpdateCase &c = GetParam();
    // The skipped transfers are not passed in but follow from the rest: requested minus updated
    // minus sealed. For 5, 3 and 1 that leaves 1; for 3, 1 and 2 it leaves 0, and the transfer
    // part disappears.
    EXPECT_EQ(categoryUpdateMessage(c.requested, c.updated, c.sealed, QStringLiteral("Groceries")).toStdString(),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CategoryUpdateMessageTest,
    ::testing::Values(UpdateCase{{"everyRow"}, 4, 4, std::nullopt, "4 moved to Groceries"},
                      UpdateCase{{"none"}, 0, 0, std::nullopt, "0 moved to Groceries"},
                      UpdateCase{{"transferAndSealed"}, 5, 3, 1, "3 moved to Groceries \u00B7 1 transfer skipped \u00B7 1 in sealed months"},
                      UpdateCase{{"twoTransfers"}, 5, 3, 0, "3 moved to Groceries \u00B7 2 transfers skipped"},
                      UpdateCase{{"sealedOnly"}, 3, 1, 2, "1 moved to Groceries \u00B7 2 in sealed months"}),
    CaseName{});

TEST(BulkAlertTextTest, TransferAlertAddsTheDetailAsASentence)
{
    // A headline without a detail gets no full stop; with a detail, both parts are closed by one.
    EXPECT_EQ(transferAlertMessage(QStringLiteral("No transactions changed"), {}).toStdString(), "No transactions changed");
    EXPECT_EQ(transferAlertMessage(QStringLiteral("Marked 1 transaction as a transfer"),
                                   QStringLiteral("1 linked to their other account"))
                  .toStdString(),
              "Marked 1 transaction as a transfer. 1 linked to their other account.");
}

TEST(BulkBarTextTest, LabelAndTransferLimit)
{
    EXPECT_EQ(selectedLabel(1).toStdString(), "transaction selected");
    EXPECT_EQ(selectedLabel(2).toStdString(), "transactions selected");
    // The label leaves the number out, so the count just picks singular or plural.
    EXPECT_EQ(selectedLabel(12345).toStdString(), "transactions selected");
    // The line appears from 101 on, the same count at which canMarkTransfers turns false.
    EXPECT_TRUE(transferLimitLine(100).isEmpty());
    EXPECT_EQ(transferLimitLine(101).toStdString(), "Select up to 100 transactions to mark as transfers.");
    // The second text is a fallback, used when the first is empty.
    EXPECT_EQ(errorText({}, QStringLiteral("Try again.")).toStdString(), "Try again.");
    EXPECT_EQ(errorText(QStringLiteral("Offline"), QStringLiteral("Try again.")).toStdString(), "Offline");
}

TEST(BulkResultTextsTest, TransferHeadlineDetailAndUndoSummary)
{
    using Linked = BulkTransferResult::Linked;
    using Outcome = BulkTransferResult::Outcome;
    BulkTransferResult result;
    EXPECT_EQ(transferHeadline(result), "No transactions changed");
    EXPECT_EQ(transferDetail(result), "");
    result.skipped = {Outcome{"a", "alreadyLinked"}};
    EXPECT_EQ(transferHeadline(result), "No transactions changed") << "skipped rows are no change";
    // Unmatched rows count as marked: 0 linked plus 1 unmatched gives 1.
    result.unmatched = {Outcome{"u", "noMatch"}};
    EXPECT_EQ(transferHeadline(result), "Marked 1 transaction as a transfer");
    // The unmatched row from above is still in the result, so the headline says 2 linked + 1
    // unmatched = 3; the three skipped rows stay out of that sum.
    result.linked = {Linked{"x", "y", false, "Savings"}, Linked{"z", "w", true, "Savings"}};
    // One row for each wording: two reasons with their own text and one that falls back to a bare
    // "skipped".
    result.skipped = {Outcome{"a", "alreadyLinked"}, Outcome{"b", "sealed"}, Outcome{"c", "other"}};
    EXPECT_EQ(transferHeadline(result), "Marked 3 transactions as transfers");
    EXPECT_EQ(transferDetail(result), QString::fromUtf8("2 linked to their other account · 1 unmatched (no reliable match) · "
                                                     "1 already linked · 1 skipped (sealed month) · 1 skipped"));

    struct Undo
    {
        // The counts are doubles, and a fraction is cut off rather than rounded: 2.9 reads as 2.
        double restored, changed, sealed;
        const char *summary;
    };
    const Undo undos[] = {
        {0, 0, 0, "Nothing to restore."},
        {1, 0, 0, "Restored 1 transaction."},
        {3, 1, 2, "Restored 3 transactions. 1 changed since, left as is. 2 in a sealed month, left as is."},
        {0, 2, 0, "Nothing to restore. 2 changed since, left as is."},
        {2.9, 0, 0, "Restored 2 transactions."},
    };
    for (const Undo &u : undos)
        EXPECT_EQ(undoSummary(BulkTransferUndoResult{u.restored, u.changed, u.sealed}), QString::fromUtf8(u.summary));
}

} // namespace
} // namespace fenlark::transactions::bulk
