/*
 * Checks the records behind closing a month, reconciling an account and the automatic bank check.
 * Small JSON samples for steps, candidates, sessions and transactions are nested into larger
 * answers by readinessJson() and detailJson(), and a test then spoils one key at some depth and
 * expects the error path to lead to it. Other tests set fields directly to read the derived
 * answers, such as labels, captions and whether a session balances. Throughout, an absent or null
 * optional reads as no value, while a required key must be present.
 */
#include "backend/records/AutomaticBankCheck.h"
#include "backend/records/CloseReadiness.h"
#include "backend/records/RecordCodec.h"
#include "backend/records/ReconciliationDetail.h"

#include "RecordJson.h"
#include "RoundTrip.h"

#include <gtest/gtest.h>

using namespace fenlark::records;
using namespace fenlark::records::testing;

namespace {

const RecordJson stepJson({{"key", R"("transfers")"}, {"label", R"("Match transfers")"}, {"detail", R"("2 left")"}, {"count", "2"},
                           {"done", "false"}, {"blocking", "true"}});
const RecordJson candidateJson({{"month", R"("2024-01")"}, {"monthLabel", R"("January 2024")"}, {"clean", "true"},
                                {"blockers", R"({"transfers":0,"pending":0,"unreconciledAccounts":0})"}});

// Builds a complete answer on every call, with the step and candidate samples pasted in as text.
// The two steps differ only in their key, which the step order test relies on.
RecordJson readinessJson()
{
    return RecordJson({{"currentMonth", R"("2024-03")"},
                       {"firstCloseableMonth", R"("2023-11")"},
                       {"targetMonth", R"("2024-02")"},
                       {"targetMonthLabel", R"("February 2024")"},
                       {"sealedThrough", R"("2024-01")"},
                       {"sealedStreak", "3"},
                       {"historyComplete", "true"},
                       {"driftedMonths", R"([{"month":"2023-12","monthLabel":"December 2023","driftedAt":1709251200000}])"},
                       {"steps", "[" + stepJson.text() + "," + stepJson.with({{"key", R"("pending")"}}).text() + "]"},
                       {"allBlockingDone", "false"},
                       {"allDone", "false"},
                       {"requireSignoffs", "true"},
                       {"missingSignoffMemberIds", R"(["user_2"])"},
                       {"viewerHasSignedOff", "false"},
                       {"catchUpCandidates", "[" + candidateJson.text() + "]"},
                       {"catchUpTruncated", "false"}});
}

TEST(CloseReadinessTest, NullTargetMonthIsLeftOutAndRoundTrips)
{
    // Overrides one key with null and adds one that the record does not know. Null must read as no
    // value, and the extra key must be ignored instead of failing the decode.
    const auto readiness = decode<CloseReadiness>(readinessJson().with({{"targetMonth", "null"}, {"futureFlag", "true"}}).text());
    ASSERT_TRUE(readiness.has_value());
    EXPECT_EQ(readiness->targetMonth, std::nullopt);
    EXPECT_EQ(readiness->sealedStreak, 3.0);
    EXPECT_EQ(readiness->steps[0].count, 2.0);
    EXPECT_EQ(readiness->steps[1].id(), "pending");
    EXPECT_EQ(readiness->driftedMonths[0].id(), "2023-12");
    EXPECT_EQ(readiness->catchUpCandidates[0].id(), "2024-01");
    const std::string text = encode(*readiness).value();
    // The closing quote belongs to the search text: without it, targetMonthLabel would match too
    // and the check would fail.
    EXPECT_EQ(text.find("targetMonth\""), std::string::npos);
    EXPECT_EQ(text.find("futureFlag"), std::string::npos);
    EXPECT_EQ(roundTripped(*readiness), *readiness);
}

TEST(CloseReadinessTest, ListsAreRequiredButMayBeEmpty)
{
    // An empty list, a missing key and a null are three different things here: the first decodes,
    // and the other two fail with different reasons at the same path.
    for (const char *key : {"steps", "driftedMonths", "missingSignoffMemberIds", "catchUpCandidates"}) {
        const auto empty = decode<CloseReadiness>(readinessJson().with({{key, "[]"}}).text());
        EXPECT_TRUE(empty.has_value()) << key;
        EXPECT_TRUE(decodeFailsAt<CloseReadiness>(readinessJson().with({{key, std::nullopt}}).text(), DecodeReason::MissingKey, key));
        EXPECT_TRUE(decodeFailsAt<CloseReadiness>(readinessJson().with({{key, "null"}}).text(), DecodeReason::NullValue, key));
    }
}

TEST(CloseReadinessTest, NestedRulesFailTheWholeAnswer)
{
    EXPECT_TRUE(decodeFailsAt<CloseReadiness>(readinessJson().with({{"sealedStreak", R"("3")"}}).text(), DecodeReason::WrongKind,
                                              "sealedStreak"));
    // A fault deep inside one list element fails the whole answer, and the path joins list name,
    // index and key.
    EXPECT_TRUE(decodeFailsAt<CloseReadiness>(
        readinessJson().with({{"catchUpCandidates", "[" + candidateJson.with({{"blockers", std::nullopt}}).text() + "]"}}).text(),
        DecodeReason::MissingKey, "catchUpCandidates[0].blockers"));
    EXPECT_TRUE(decodeFailsAt<CloseReadiness>(
        readinessJson().with({{"steps", "[" + stepJson.with({{"count", std::nullopt}}).text() + "]"}}).text(), DecodeReason::MissingKey,
        "steps[0].count"));

    // Counts are held as floating-point numbers, so 2.5 is neither rejected nor rounded.
    const auto fractional = decode<CloseReadiness>(readinessJson().with({{"steps", "[" + stepJson.with({{"count", "2.5"}}).text() + "]"}}).text());
    ASSERT_TRUE(fractional.has_value());
    EXPECT_EQ(fractional->steps[0].count, 2.5);

    // The first pass closes the object right after driftedAt, the second adds an explicit null.
    // Both must read as no reason.
    for (const char *reason : {"", R"(,"driftReason":null)"}) {
        const auto drifted = decode<CloseDriftedMonth>(R"({"month":"2023-12","monthLabel":"Dec","driftedAt":5)" + std::string(reason) + "}");
        ASSERT_TRUE(drifted.has_value());
        EXPECT_EQ(drifted->driftReason, std::nullopt);
    }
}

TEST(CloseReadinessTest, EqualityNoticesStepOrderAndFlags)
{
    const CloseReadiness base = decode<CloseReadiness>(readinessJson().text()).value();
    CloseReadiness swapped = base;
    // The steps hold the same values apart from the key, so only a comparison that respects order
    // can tell the two records apart.
    std::swap(swapped.steps[0], swapped.steps[1]);
    EXPECT_NE(swapped, base);
    CloseReadiness done = base;
    done.steps[1].done = true;
    EXPECT_NE(done, base);
    // A second decode of the same text must be equal, which shows that the inequalities above come
    // from the changes made and not from the decoding.
    EXPECT_EQ(decode<CloseReadiness>(readinessJson().text()).value(), base);
}

// The difference matches the balances, 1520.4 - 1500 = 20.4, and the optional keys closedAt, notes
// and bankReference are left out.
const RecordJson sessionJson({{"_id", R"("rec_1")"}, {"accountId", R"("acc_1")"}, {"month", R"("2024-02")"},
                              {"statementEndBalance", "1520.4"}, {"systemEndBalance", "1500"}, {"difference", "20.4"},
                              {"status", R"("open")"}});
const RecordJson txnJson({{"_id", R"("txn_1")"}, {"type", R"("Expense")"}, {"amount", "-20.4"}, {"description", R"("ATM FEE")"},
                          {"date", R"("2024-02-27")"}, {"month", R"("2024-02")"}, {"categoryName", R"("Fees")"}});

// The figures tell one story: the ledger balance exceeds the cleared one by 20.4, the same amount
// as the live difference. Tests override single keys, including whole nested objects and lists.
RecordJson detailJson()
{
    return RecordJson({{"session", sessionJson},
                       {"account", R"({"_id":"acc_1","name":"Everyday","type":"Checking","last4":"4821"})"},
                       {"clearedBalance", "1500"},
                       {"ledgerBalance", "1520.4"},
                       {"liveDifference", "20.4"},
                       {"transactions", "[" + txnJson.text() + "]"},
                       {"olderUncleared", "[]"}});
}

TEST(ReconciliationTest, NullAnswerIsNoDetail)
{
    const auto none = decode<std::optional<ReconciliationDetail>>("null");
    // Two levels are at work: the outer value says that decoding succeeded, the inner one that
    // there is no detail. Null is therefore a valid answer and not an error.
    ASSERT_TRUE(none.has_value());
    EXPECT_FALSE(none->has_value());
    // An empty object is not taken for null. All keys are missing, and the error names session.
    const auto empty = decode<std::optional<ReconciliationDetail>>("{}");
    ASSERT_FALSE(empty.has_value());
    EXPECT_EQ(empty.error().path, "session");

    const auto detail = decode<std::optional<ReconciliationDetail>>(detailJson().text());
    ASSERT_TRUE(detail.has_value() && detail->has_value());
    EXPECT_EQ((*detail)->transactions.front().id, "txn_1");
}

TEST(ReconciliationTest, SessionOptionalsAndKeys)
{
    // One optional is null and two are absent; after decoding they look alike, and encoding writes
    // none of the three.
    const auto session = decode<ReconciliationSession>(sessionJson.with({{"closedAt", "null"}}).text());
    ASSERT_TRUE(session.has_value());
    EXPECT_FALSE(session->closedAt || session->notes || session->bankReference);
    EXPECT_FALSE(session->isClosed());
    EXPECT_STREQ(session->balanceRowLabel(), "Statement balance");
    const std::string text = encode(*session).value();
    for (const char *key : {"closedAt", "notes", "bankReference"})
        EXPECT_EQ(text.find(key), std::string::npos) << key;

    // The identifier is read from _id only; the same value under id does not stand in for it.
    EXPECT_TRUE(decodeFailsAt<ReconciliationSession>(sessionJson.with({{"_id", std::nullopt}, {"id", R"("rec_1")"}}).text(),
                                                     DecodeReason::MissingKey, "_id"));

    // A bankReference needs no more than its source here, and with it the balance row gets a
    // different label.
    const auto closed = decode<ReconciliationSession>(
        sessionJson.with({{"status", R"("closed")"}, {"closedAt", "1709251200000"}, {"bankReference", R"({"source":"plaid_balance"})"}}).text());
    ASSERT_TRUE(closed.has_value());
    EXPECT_TRUE(closed->isClosed());
    EXPECT_STREQ(closed->balanceRowLabel(), "Bank-derived month end");
    const std::string closedText = encode(*closed).value();
    // Encoding what was decoded from an encoding must give the same text, so nothing is lost or
    // reordered on the second pass.
    EXPECT_EQ(encode(decode<ReconciliationSession>(closedText).value()), closedText);

    // bankReference may be missing altogether, but once it is an object its own required key
    // applies.
    EXPECT_TRUE(decodeFailsAt<ReconciliationDetail>(detailJson().with({{"session", sessionJson.with({{"bankReference", "{}"}})}}).text(),
                                                    DecodeReason::MissingKey, "session.bankReference.source"));
}

TEST(ReconciliationTest, DetailListsAndTransactionRules)
{
    for (const char *key : {"transactions", "olderUncleared"}) {
        EXPECT_TRUE(decode<ReconciliationDetail>(detailJson().with({{key, "[]"}}).text()).has_value());
        EXPECT_TRUE(decodeFailsAt<ReconciliationDetail>(detailJson().with({{key, std::nullopt}}).text(), DecodeReason::MissingKey, key));
    }
    // isPending may be absent, as in the sample, yet a present value must be a real boolean and
    // not the text "true".
    EXPECT_TRUE(decodeFailsAt<ReconciliationDetail>(
        detailJson().with({{"transactions", "[" + txnJson.with({{"isPending", R"("true")"}}).text() + "]"}}).text(),
        DecodeReason::WrongKind, "transactions[0].isPending"));
    // Entries of the older list follow the same transaction rules: categoryName is required there
    // as well.
    EXPECT_TRUE(decodeFailsAt<ReconciliationDetail>(
        detailJson().with({{"olderUncleared", "[" + txnJson.with({{"categoryName", std::nullopt}}).text() + "]"}}).text(),
        DecodeReason::MissingKey, "olderUncleared[0].categoryName"));
    EXPECT_TRUE(decodeFailsAt<ReconciliationDetail>(
        detailJson().with({{"account", R"({"_id":"acc_1","name":"Everyday","type":"Checking"})"}}).text(), DecodeReason::MissingKey,
        "account.last4"));

    const auto detail = decode<ReconciliationDetail>(detailJson().text()).value();
    const std::string text = encode(detail).value();
    EXPECT_EQ(encode(decode<ReconciliationDetail>(text).value()), text);
}

TEST(ReconciliationTest, ClearedPendingAndBalancedReadings)
{
    // Status, shown as cleared, mark locked. Reconciled implies cleared and also locks the mark.
    // The match is exact, so "Cleared" with a capital counts as neither, just like an empty or
    // missing status.
    const std::tuple<std::optional<std::string>, bool, bool> cleared[] = {
        {"cleared", true, false}, {"reconciled", true, true}, {"Cleared", false, false}, {std::nullopt, false, false}, {"", false, false},
    };
    for (const auto &[status, shows, locked] : cleared) {
        ReconciliationTxn txn;
        txn.clearedStatus = status;
        EXPECT_EQ(txn.showsAsCleared(), shows) << status.value_or("<none>");
        EXPECT_EQ(txn.isClearedMarkLocked(), locked) << status.value_or("<none>");
    }

    ReconciliationTxn txn;
    txn.categoryName = "Fees";
    // isPending starts without a value. Unset and false give the plain category name; only true
    // adds the suffix.
    EXPECT_EQ(txn.caption(), "Fees");
    txn.isPending = false;
    EXPECT_EQ(txn.caption(), "Fees");
    txn.isPending = true;
    EXPECT_EQ(txn.caption(), "Fees \u00B7 Pending");

    // The balance allows for rounding noise in both directions: 0.004 still counts as balanced,
    // 0.005 no longer does, and the sign makes no difference.
    for (const auto &[difference, balanced] : std::vector<std::pair<double, bool>>{
             {0, true}, {0.004, true}, {-0.004, true}, {0.005, false}, {-0.005, false}, {20.4, false}}) {
        ReconciliationDetail detail;
        detail.liveDifference = difference;
        EXPECT_EQ(detail.isBalanced(), balanced) << difference;
    }
}

TEST(AutomaticBankCheckTest, StatesAndRequiredMessage)
{
    // An unknown state is kept and decodes without error, but it answers no to both questions.
    // Code that handles only matched and discrepancy would miss it.
    const auto other = decode<std::optional<AutomaticBankCheck>>(R"({"state":"stale","message":"No recent balance","difference":null})");
    ASSERT_TRUE(other.has_value() && other->has_value());
    EXPECT_FALSE((*other)->isMatched() || (*other)->isDiscrepancy());
    EXPECT_EQ((*other)->difference, std::nullopt);

    const auto discrepancy = decode<AutomaticBankCheck>(R"({"state":"discrepancy","message":"Off","difference":-12.5})");
    ASSERT_TRUE(discrepancy.has_value());
    EXPECT_TRUE(discrepancy->isDiscrepancy());
    EXPECT_EQ(encode(*discrepancy), R"({"state":"discrepancy","message":"Off","difference":-12.5})");
    // The message may be empty but not absent, as the failing decode below shows.
    EXPECT_TRUE(decode<AutomaticBankCheck>(R"({"state":"matched","message":""})")->isMatched());

    EXPECT_TRUE(decodeFailsAt<AutomaticBankCheck>(R"({"state":"matched"})", DecodeReason::MissingKey, "message"));
    EXPECT_FALSE(decode<std::optional<AutomaticBankCheck>>("null")->has_value());
}

} // namespace
