/*
 * Checks the texts of bulk actions on transactions: what a category change moved or skipped, the
 * transfer alert, the selection label, the transfer limit and the error line. The category
 * messages run as a table of named cases through one parameterized test, while the others are
 * compared directly. The tests share no state and need no order.
 */
#include "features/transactions/rules/BulkTexts.h"

#include "support/NamedCase.h"

#include <gtest/gtest.h>

namespace fenlark::transactions::bulk {
namespace {

using testing::CaseName;

struct UpdateCase : testing::NamedCase
{
    std::int64_t requested;
    std::int64_t updated;
    // No value and 0 both leave the sealed part out of the message.
    std::optional<std::int64_t> sealed;
    const char *expected;
};

class CategoryUpdateMessageTest : public ::testing::TestWithParam<UpdateCase>
{
};

TEST_P(CategoryUpdateMessageTest, SaysWhatMovedAndWhatWasSkipped)
{
    const UpdateCase &c = GetParam();
    EXPECT_EQ(categoryUpdateMessage(c.requested, c.updated, c.sealed, QStringLiteral("Groceries")).toStdString(),
              c.expected);
}

// The transfers are what remains after the other counts: 5 requested - 3 updated - 1 sealed = 1
// transfer skipped. A part whose count is zero is left out, except the first, so moving none still
// says "0 moved".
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
    // With no detail the headline stays as it is, without a closing period.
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
    EXPECT_EQ(selectedLabel(12345).toStdString(), "transactions selected");
    // 100 is still allowed; the line appears at 101.
    EXPECT_TRUE(transferLimitLine(100).isEmpty());
    EXPECT_EQ(transferLimitLine(101).toStdString(), "Select up to 100 transactions to mark as transfers.");
    EXPECT_EQ(errorText({}, QStringLiteral("Try again.")).toStdString(), "Try again.");
    EXPECT_EQ(errorText(QStringLiteral("Offline"), QStringLiteral("Try again.")).toStdString(), "Offline");
}

} // namespace
} // namespace fenlark::transactions::bulk
