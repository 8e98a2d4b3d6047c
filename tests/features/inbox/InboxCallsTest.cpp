// The inbox's named calls over the facade on a fake client: their argument maps, and the count
// the bulk approval hands back.
#include "../../backend/facade/StoreHarness.h"

#include "backend/records/ReviewQueueItem.h"
#include "features/inbox/store/InboxCalls.h"

#include <gtest/gtest.h>

namespace fenlark::inbox::testing {
namespace {

using records::ReviewCategorySummary;
using records::ReviewQueueItem;

class InboxCallsTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // The arguments `publisher` sent as the call `name`.
    template<class Publisher>
    std::string sent(Publisher publisher, const std::string &name)
    {
        tokens.push_back(publisher.subscribe([](auto) {}));
        const auto call = h.call(name);
        return call ? call->args : "(not sent)";
    }

    InboxCalls calls{*h.facade};
    std::vector<rx::Cancellable> tokens;
};

TEST_F(InboxCallsTest, EachCallSendsItsArgumentMap)
{
    EXPECT_EQ(sent(calls.markAsTransfer("t1"), "transferMatch:markAsTransfer"), R"({"transactionId":"t1"})");
    EXPECT_EQ(sent(calls.confirmTransferMatch("out_1", "in_1"), "transferMatch:confirmTransferMatch"),
              R"({"outflowTxnId":"out_1","inflowTxnId":"in_1"})");
    EXPECT_EQ(sent(calls.rejectTransferMatch("out_1", "in_1"), "transferMatch:rejectTransferMatch"),
              R"({"outflowTxnId":"out_1","inflowTxnId":"in_1"})");
    EXPECT_EQ(sent(calls.deleteReviewRule("rule_1"), "review:deleteRule"), R"({"ruleId":"rule_1"})");
}

TEST_F(InboxCallsTest, BulkApprovalSendsEachItemsCategoryAndHandsBackTheConfirmedCount)
{
    ReviewQueueItem suggested, uncategorized, other, lineBreak;
    suggested.id = "r1";
    suggested.suggestedCategory = ReviewCategorySummary{"cat_s", "Fuel", "Expense", {}, {}};
    uncategorized.id = "r2";
    uncategorized.category = ReviewCategorySummary{"cat_u", " UNCATEGORIZED", "Expense", {}, {}};
    other.id = "r3";
    other.category = ReviewCategorySummary{"cat_o", "Rent", "Expense", {}, {}};
    lineBreak.id = "r4";
    lineBreak.category = ReviewCategorySummary{"cat_l", "uncategorized\n", "Expense", {}, {}};
    const std::vector items{suggested, uncategorized, other, lineBreak};
    EXPECT_EQ(InboxCalls::reviewConfirmationItems(items).toJson(),
              R"({"items":[{"transactionId":"r1","categoryId":"cat_s"},{"transactionId":"r3","categoryId":"cat_o"},{"transactionId":"r4","categoryId":"cat_l"}]})")
        << "a suggestion wins; an item still Uncategorized is left out; a name with a line break is a name of its own";

    std::optional<double> confirmed;
    auto token = calls.confirmReviewTransactions(items).subscribe([&](double count) { confirmed = count; });
    EXPECT_EQ(h.call("review:confirmTransactions")->args, InboxCalls::reviewConfirmationItems(items).toJson());
    reply("review:confirmTransactions", "2");
    EXPECT_EQ(confirmed, 2.0) << "the backend's count, short of the three sent";
}

} // namespace
} // namespace fenlark::inbox::testing
