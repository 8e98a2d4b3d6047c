// The inbox's named calls over the facade on a fake client: their argument maps, and the count
// the bulk approval hands back; and the writes of its sections and lanes, sent through the
// household's gate.
#include "../../backend/facade/StoreHarness.h"

#include "backend/records/ReviewQueueItem.h"
#include "features/inbox/store/InboxCalls.h"
#include "features/inbox/store/InboxWrites.h"
#include "support/FakeHouseholdAccess.h"
#include "support/WriteGate.h"

#include <gtest/gtest.h>

namespace fenlark::inbox::testing {
namespace {

using records::ReviewCategorySummary;
using records::ReviewQueueItem;

// Both gates in these tests point at the one `access`, so its read-only flag governs the fixture's
// calls and the section writes alike. The harness base is constructed first, which makes the
// facade ready when `calls` is initialized.
class InboxCallsTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // The arguments `publisher` sent as the call `name`.
    template<class Publisher>
    std::string sent(Publisher publisher, const std::string &name)
    {
        // Subscribes before looking the call up, and keeps the token in the fixture so the
        // subscription lasts beyond this function.
        tokens.push_back(publisher.subscribe([](auto) {}));
        const auto call = h.call(name);
        // A call that never went out yields a readable text that matches no expected arguments, so
        // the comparison fails without touching an empty result.
        return call ? call->args : "(not sent)";
    }

    fenlark::testing::FakeHouseholdAccess access;
    InboxCalls calls{*h.facade, household::HouseholdWrites(&access)};
    // Declared last, so the subscriptions are dropped before the calls and the access object they
    // rely on.
    std::vector<rx::Cancellable> tokens;
};

// Arguments are compared as exact JSON text, so key order counts too. The distinct ids out_1 and
// in_1 would expose a swapped pair.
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
    // The leading space and the capitals do not make this a different name: it still reads as
    // Uncategorized, and with no suggestion to use instead, r2 is dropped.
    uncategorized.category = ReviewCategorySummary{"cat_u", " UNCATEGORIZED", "Expense", {}, {}};
    other.id = "r3";
    other.category = ReviewCategorySummary{"cat_o", "Rent", "Expense", {}, {}};
    lineBreak.id = "r4";
    // A trailing line break is not trimmed the way the space above is, so this name differs from
    // Uncategorized and r4 is sent with cat_l.
    lineBreak.category = ReviewCategorySummary{"cat_l", "uncategorized\n", "Expense", {}, {}};
    const std::vector items{suggested, uncategorized, other, lineBreak};
    EXPECT_EQ(InboxCalls::reviewConfirmationItems(items).toJson(),
              R"({"items":[{"transactionId":"r1","categoryId":"cat_s"},{"transactionId":"r3","categoryId":"cat_o"},{"transactionId":"r4","categoryId":"cat_l"}]})")
        << "a suggestion wins; an item still Uncategorized is left out; a name with a line break is a name of its own";

    // Starts empty so that a reply that never arrives differs from a count of zero. The token is
    // held until the reply has been delivered.
    std::optional<double> confirmed;
    auto token = calls.confirmReviewTransactions(items).subscribe([&](double count) { confirmed = count; });
    EXPECT_EQ(h.call("review:confirmTransactions")->args, InboxCalls::reviewConfirmationItems(items).toJson());
    // Three items were sent, so answering 2 proves the count is taken from the reply and not from
    // the list's size.
    reply("review:confirmTransactions", "2");
    EXPECT_EQ(confirmed, 2.0) << "the backend's count, short of the three sent";
}

// Each write with the arguments it sends for a member who writes; a viewer's fails at once with
// the household's refusal and reaches no backend.
TEST_F(InboxCallsTest, TheSectionsWritesSendTheirArgumentsOnlyForAMemberWhoWrites)
{
    const InboxWrites writes(h.facade.get(), household::HouseholdWrites(&access));
    // Each `write` makes a new publisher when called, since every case runs once as a viewer and
    // once as a member. Writes with typed results are mapped to an empty string to fit one
    // signature; only their arguments and failures matter here. Argument names differ between
    // similar writes: confirmSeries sends seriesId, acceptAccrualSuggestion sends
    // recurringSeriesId. An empty bulk approval is still sent, as {"items":[]}.
    const struct
    {
        const char *function;
        std::function<rx::Publisher<std::string, realtime::ClientError>()> write;
        const char *args;
    } cases[] = {
        {"review:confirmTransaction", [&] { return writes.confirmTransaction(backend::BackendArgs().set("transactionId", "t1").set("categoryId", "c1")); },
         R"({"transactionId":"t1","categoryId":"c1"})"},
        {"review:createRule", [&] { return writes.createRule(backend::BackendArgs().set("pattern", "cafe")).publisher().map([](CreateRuleResult) { return std::string(); }); },
         R"({"pattern":"cafe"})"},
        {"recurring:confirmSeries", [&] { return writes.confirmSeries("s1"); }, R"({"seriesId":"s1"})"},
        {"recurring:dismissSeries", [&] { return writes.dismissSeries("s1"); }, R"({"seriesId":"s1"})"},
        {"recurring:markSeriesAsRefund", [&] { return writes.markSeriesAsRefund("s1").publisher().map([](MarkRefundResult) { return std::string(); }); },
         R"({"seriesId":"s1"})"},
        {"accountChecks:confirmPostedAmount", [&] { return writes.confirmPostedAmount("i1", 12.5); }, R"({"issueId":"i1","actualAmount":12.5})"},
        {"accountChecks:acknowledge", [&] { return writes.acknowledgeIssue("i1"); }, R"({"issueId":"i1"})"},
        {"accruals:confirmRelease", [&] { return writes.confirmRelease("a1", "t1"); }, R"({"accrualId":"a1","transactionId":"t1"})"},
        {"accruals:dismissRelease", [&] { return writes.dismissRelease("a1", "t1"); }, R"({"accrualId":"a1","transactionId":"t1"})"},
        {"accruals:acceptAccrualSuggestion", [&] { return writes.acceptAccrualSuggestion("s1"); }, R"({"recurringSeriesId":"s1"})"},
        {"accruals:updateAccrual", [&] { return writes.updateAccrual(backend::BackendArgs().set("accrualId", "a1").set("name", "Car")); },
         R"({"accrualId":"a1","name":"Car"})"},
        {"transferMatch:markAsTransfer", [&] { return calls.markAsTransfer("t1"); }, R"({"transactionId":"t1"})"},
        {"transferMatch:confirmTransferMatch", [&] { return calls.confirmTransferMatch("out_1", "in_1"); },
         R"({"outflowTxnId":"out_1","inflowTxnId":"in_1"})"},
        {"transferMatch:rejectTransferMatch", [&] { return calls.rejectTransferMatch("out_1", "in_1"); },
         R"({"outflowTxnId":"out_1","inflowTxnId":"in_1"})"},
        {"review:deleteRule", [&] { return calls.deleteReviewRule("rule_1"); }, R"({"ruleId":"rule_1"})"},
        {"review:confirmTransactions", [&] { return calls.confirmReviewTransactions({}).map([](double) { return std::string(); }); },
         R"({"items":[]})"},
    };
    // The viewer's pass has to come first: the lookup below searches by function name, and a call
    // left from the member's pass would be taken for one the viewer sent.
    access.setReadOnly(true);
    for (const auto &c : cases) {
        EXPECT_EQ(fenlark::testing::failureAtOnce(c.write()), household::HouseholdAccess::refusal()) << c.function;
        // Gives anything queued a chance to reach the client, so the absence checked next is not
        // merely a delay.
        pump();
        EXPECT_FALSE(h.call(c.function)) << c.function << " was sent for a viewer";
    }
    // The gates hold a pointer to `access`, so the same `writes` and `calls` now let everything
    // through without being rebuilt.
    access.setReadOnly(false);
    for (const auto &c : cases)
        EXPECT_EQ(sent(c.write(), c.function), c.args) << c.function;
}

} // namespace
} // namespace fenlark::inbox::testing
