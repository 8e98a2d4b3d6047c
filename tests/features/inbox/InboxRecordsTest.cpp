// The inbox's records through the codec: every field of each reply, optional keys absent or
// null, and the strict failures that fail a whole reply.
#include "InboxFixtures.h"

#include "backend/records/RecordCodec.h"
#include "features/inbox/records/AccrualList.h"
#include "features/inbox/records/AccrualReleaseSuggestion.h"
#include "features/inbox/records/CreateRuleResult.h"
#include "features/inbox/records/InferredAccrual.h"
#include "features/inbox/records/MarkRefundResult.h"
#include "features/inbox/records/RefileRun.h"
#include "features/inbox/records/RulePreview.h"
#include "features/inbox/records/SecondLookList.h"

#include <gtest/gtest.h>

#include <optional>

namespace fenlark::inbox::testing {
namespace {

using records::decode;

// Spliced into the preview as a whole object. A test below cuts out the last entry by its exact
// text, comma included, so a change to that key or value has to be made there too.
const std::string kOutcomes =
    R"({"refile":2.7,"confirmed":3,"same":1,"sealed":0,"direction":0,"split":0,"transfer":0,"outranked":0,"other":4})";

std::string previewJson(const std::string &sampleOutcome)
{
    // The text after the sample's outcome closes, in order, the string, the sample, the sample
    // list and the reply. Only that outcome varies, so two previews built here differ in nothing
    // else.
    return R"({"valid":true,"matches":12,"capped":false,"incomplete":true,"merchantCount":2,"outcomes":)" + kOutcomes
           + R"(,"samples":[{"_id":"t1","date":"2025-03-04","amount":-12.5,"type":"Expense","displayName":"Blue Bottle",)"
             R"("categoryId":"cat_coffee","categoryName":"Coffee","outcome":")" + sampleOutcome + R"("}]})";
}

TEST(InboxRecords, TheSetAsideRepliesDecodeEveryField)
{
    // The optional category name is passed in here and left out of the inferred reply below, so
    // both a present and an absent key are decoded.
    const auto release = decode<AccrualReleaseSuggestion>(releaseJson("acc_1", "t_9", R"(,"categoryName":"Insurance")"));
    ASSERT_TRUE(release) << release.error().message();
    EXPECT_EQ(release->categoryName, std::optional<records::Text>("Insurance"));
    EXPECT_EQ(release->shortfall, 150);
    // The identity joins the set-aside's id and the transaction's id with a bar, so releases of
    // one set-aside for different transactions stay distinct.
    EXPECT_EQ(release->identity(), "acc_1|t_9");

    const auto inferred = decode<InferredAccrual>(inferredJson("ser_1"));
    ASSERT_TRUE(inferred) << inferred.error().message();
    EXPECT_EQ(inferred->cadence, "semiannual");
    EXPECT_EQ(inferred->monthlyAccrual, 300);
    EXPECT_FALSE(inferred->categoryName);

    const auto list = decode<AccrualList>(accrualListJson(true, {accrualItemJson("a1"), accrualItemJson("a2", R"(,"categoryName":"Cars")")}));
    ASSERT_TRUE(list) << list.error().message();
    EXPECT_TRUE(list->needsPosting);
    // This must be an ASSERT, as the indexing below would read past the end of a shorter list.
    ASSERT_EQ(list->accruals.size(), 2u);
    EXPECT_EQ(list->accruals[0].id, "a1");
    EXPECT_EQ(list->accruals[0].expectedAmount, 600);
    EXPECT_EQ(list->accruals[1].categoryName, std::optional<records::Text>("Cars"));

    // 1950.5 has an exact binary form, so it still compares equal after its trip through the text
    // 1950.500000.
    const auto look = decode<SecondLookList>(secondLookJson({lookSeriesJson("s1", 1950.5, 3)}, {lookChargeJson("t1", -80), lookChargeJson("t2", -30)}));
    ASSERT_TRUE(look) << look.error().message();
    ASSERT_EQ(look->series.size(), 1u);
    EXPECT_EQ(look->series[0], (SecondLookList::Series{"s1", "Payroll s1", 1950.5, "2025-03-07", "Every 2 weeks", 3}));
    ASSERT_EQ(look->charges.size(), 2u);
    EXPECT_EQ(look->charges[0], (SecondLookList::Charge{"t1", "STORE", -80, "2025-03-10", "cat_other", "Other"}));
    EXPECT_FALSE(decode<SecondLookList>(R"({"series":[],"charges":[{"transactionId":"t1"}]})")) << "a charge without its fields fails the whole look";
}

TEST(InboxRecords, TheRuleRepliesDecodeEveryField)
{
    const auto preview = decode<RulePreview>(previewJson("refile"));
    ASSERT_TRUE(preview) << preview.error().message();
    EXPECT_TRUE(preview->incomplete);
    EXPECT_EQ(preview->outcomes.refile, 2.7) << "counts decode unchanged; the wording cuts them";
    EXPECT_EQ(preview->outcomes.other, 4);
    ASSERT_EQ(preview->samples.size(), 1u);
    EXPECT_EQ(preview->samples[0].id, "t1");
    EXPECT_NE(*preview, *decode<RulePreview>(previewJson("same"))) << "one sample's outcome makes two previews unequal";

    // The four counts are 4, 1, 2 and 3, all different, so a count copied into the wrong field
    // would show below.
    const auto created = decode<CreateRuleResult>(
        R"({"ruleId":"r1","runId":"run_1","done":false,"status":"running","refiled":4,"alreadyInTarget":1,"skippedSealed":2,"skippedOther":3})");
    ASSERT_TRUE(created) << created.error().message();
    RefileRun fromRule = refileRunOf(*created);
    EXPECT_EQ(fromRule.status, "running");
    EXPECT_EQ(fromRule.refiled, 4);
    EXPECT_EQ(fromRule.alreadyInTarget, 1);
    EXPECT_EQ(fromRule.skippedSealed, 2);
    EXPECT_EQ(fromRule.skippedOther, 3);
    // The reply's ruleId r1 is not carried over: resultRuleId stays unset for a created rule,
    // while the refund reply below does hand its ruleId on.
    EXPECT_FALSE(fromRule.stopReason || fromRule.resultRuleId || fromRule.seriesTracked || fromRule.unlinked || fromRule.ruleOutcome);

    // This reply names its counts differently: retyped becomes refiled and alreadyRefund becomes
    // alreadyInTarget, so one run type serves both replies.
    const auto marked = decode<MarkRefundResult>(
        R"({"runId":"run_2","done":true,"status":"done","retyped":3,"alreadyRefund":1,"skippedSealed":1,"skippedOther":0,"ruleId":"r9"})");
    ASSERT_TRUE(marked) << marked.error().message();
    RefileRun fromRefund = refileRunOf(*marked);
    EXPECT_EQ(fromRefund.refiled, 3) << "the deposits retyped";
    EXPECT_EQ(fromRefund.alreadyInTarget, 1);
    EXPECT_EQ(fromRefund.resultRuleId, std::optional<records::Text>("r9"));
    EXPECT_FALSE(fromRefund.stopReason || fromRefund.seriesTracked || fromRefund.unlinked || fromRefund.ruleOutcome);
}

TEST(InboxRecords, ARunReplyOfNullIsNoRunAndAStopReasonIsKeptWhateverTheStatus)
{
    // There are two layers: the outer result says whether the reply decoded, the inner optional
    // whether it held a run. A null reply is a success with nothing inside, so the outer layer is
    // asserted before it is dereferenced.
    const auto none = decode<std::optional<RefileRun>>("null");
    ASSERT_TRUE(none) << none.error().message();
    EXPECT_FALSE(*none);

    const auto running = decode<std::optional<RefileRun>>(
        runJson("running", 2.5, R"(,"stopReason":"rule_deleted","seriesTracked":false,"unlinked":2,"ruleOutcome":"saved")"));
    ASSERT_TRUE(running && *running) << running.error().message();
    EXPECT_EQ((*running)->stopReason, std::optional<records::Text>("rule_deleted"));
    EXPECT_EQ((*running)->seriesTracked, false);
    EXPECT_EQ((*running)->unlinked, 2);
    EXPECT_EQ((*running)->refiled, 2.5);
}

// `json` with its first `from` replaced by `to`.
std::string replaced(std::string json, const std::string &from, const std::string &to)
{
    // Only the first match is changed, so `from` must be specific enough to hit the intended key
    // first.
    const auto at = json.find(from);
    // Without this check, a fixture whose wording had changed would be decoded unaltered, and the
    // failure would point at the decoder instead of the edit. The check does not end the test, so
    // the next line still has to handle a missing match.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? json : json.replace(at, from.size(), to);
}

// Each fails the whole reply it is part of.
TEST(InboxRecords, StrictFailuresFailTheWholeReply)
{
    const std::string item = accrualItemJson("a1");
    // Each case changes one thing in an otherwise valid reply, so a failure to decode can be laid
    // to that change. In the first case a good release precedes the bad one, and the whole list
    // fails all the same.
    const struct
    {
        const char *name;
        bool decodes;
    } cases[] = {
        {"a release without its shortfall",
         decode<std::vector<AccrualReleaseSuggestion>>(listOf({releaseJson("a", "t1"), replaced(releaseJson("a", "t2"), R"(,"shortfall":150)", "")}))
             .has_value()},
        {"a set-aside carrying \"id\" for \"_id\"", decode<AccrualList>(accrualListJson(false, {replaced(item, R"("_id")", R"("id")")})).has_value()},
        {"a set-aside's balance null", decode<AccrualItem>(replaced(item, R"("balance":450)", R"("balance":null)")).has_value()},
        {"a count sent as text", decode<RefileRun>(replaced(runJson("done", 3), R"("skippedOther":0)", R"("skippedOther":"0")")).has_value()},
        {"the posting flag as a number", decode<AccrualList>(R"({"needsPosting":1,"accruals":[]})").has_value()},
        {"an outcome count missing", decode<RulePreview>(replaced(previewJson("refile"), R"(,"other":4)", "")).has_value()},
        {"a sample's category name null",
         decode<RulePreview>(replaced(previewJson("refile"), R"("categoryName":"Coffee")", R"("categoryName":null)")).has_value()},
    };
    // EXPECT_FALSE lets the loop go on, so one run reports every case that decoded.
    for (const auto &c : cases)
        EXPECT_FALSE(c.decodes) << c.name;

    // A set-aside's open amount: null and absent alike are none.
    const auto open = decode<AccrualItem>(replaced(item, R"("expectedAmount":600,)", ""));
    // Null is allowed for this key, unlike for balance, where the table above expects it to fail
    // the record.
    const auto nulled = decode<AccrualItem>(replaced(item, R"("expectedAmount":600)", R"("expectedAmount":null)"));
    ASSERT_TRUE(open && nulled);
    EXPECT_FALSE(open->expectedAmount);
    // The whole records are compared, so a null leaves no trace that would set one apart from a
    // record without the key.
    EXPECT_EQ(*open, *nulled);
}

} // namespace
} // namespace fenlark::inbox::testing
