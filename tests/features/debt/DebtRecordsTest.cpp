/*
 * Checks how debt records travel between JSON text and their C++ types. Samples are decoded,
 * compared field by field or as whole values, and in part encoded again. A value either decodes
 * completely or fails as a whole; an optional field may be absent or null, while a required one
 * must be there with the right kind. Most samples are built from one minimal debt, to which a test
 * adds only the fields it is about.
 */
#include "backend/records/RecordCodec.h"
#include "features/debt/records/DebtFieldSourcesCodec.h"
#include "features/debt/records/DebtDetail.h"
#include "features/debt/exports/DebtItem.h"
#include "features/debt/exports/DebtSummary.h"
#include "features/debt/records/DebtSyncResult.h"

#include <gtest/gtest.h>

namespace fenlark::debt {
namespace {

using records::decode;
using records::encode;

// Holds the required fields and nothing else. The round trip below compares encoded text with it,
// so the order of the keys and the way numbers are written matter as well.
const std::string kBare = R"({"_id":"d1","name":"Card","type":"Credit Card","originalBalance":5000,"currentBalance":3840.25,)"
                          R"("interestRate":19.99,"minimumPayment":115,"isActive":true,"startDate":"2024-01-10",)"
                          R"("totalPaid":1159.75,"remainingPrincipal":3840.25,"progressPercent":26.1,"estimatedPayoffMonths":41})";

// Cuts off the closing brace and appends more members. The addition must not be empty or start
// with a comma, and should not repeat a key that the bare debt already has.
std::string withFields(const std::string &extra) { return kBare.substr(0, kBare.size() - 1) + "," + extra + "}"; }

// Null and absent mean the same when read, and both are left out when written. The sample full of
// nulls therefore encodes to exactly the bare text.
TEST(DebtItemRecord, OptionalsAbsentOrNullStayAbsentAndAreLeftOutWhenEncoded)
{
    for (const std::string &json : {kBare, withFields(R"("accountId":null,"linkedAccount":null,"missingFields":null,"paymentDueDay":null)")}) {
        const auto debt = decode<DebtItem>(json);
        ASSERT_TRUE(debt) << json;
        EXPECT_FALSE(debt->accountId);
        EXPECT_FALSE(debt->linkedAccount);
        EXPECT_FALSE(debt->missingFields);
        EXPECT_FALSE(debt->estimatedFields);
        EXPECT_FALSE(debt->paymentDueDay);
        EXPECT_EQ(encode(*debt).value(), kBare);
    }
}

// Compares values and not texts, so the order of keys in the sample is free. The promotional rate
// of 0 matters: it is a real rate and must not be lost as if it were absent.
TEST(DebtItemRecord, EveryFieldSurvivesARoundTrip)
{
    const std::string full = withFields(
        R"("accountId":"a1","hasEstimatedRate":true,"paymentDueDay":15,"notes":"n","termMonths":60,"maturityDate":"2029-01-01",)"
        R"("promoApr":0,"promoAprEndDate":"2025-06-01","sourceType":"plaid","fieldSources":{"interestRate":"user","apr":"bank"},)"
        R"("linkedAccount":{"accountId":"a1","name":"Card","type":"credit","subtype":"credit card","institution":"Bank",)"
        R"("last4":"1234","balanceAutoSyncs":true,"providerLiabilitiesSyncedAt":1700000000000,"providerApr":21.5},)"
        R"("missingFields":["interestRate"],"estimatedFields":["minimumPayment","paymentDueDay"])");
    const auto debt = decode<DebtItem>(full);
    ASSERT_TRUE(debt) << debt.error().path;
    EXPECT_EQ(debt->paymentDueDay, 15);
    ASSERT_TRUE(debt->fieldSources);
    EXPECT_EQ(debt->fieldSources->entries.at("apr"), "bank");
    ASSERT_TRUE(debt->linkedAccount);
    EXPECT_EQ(debt->linkedAccount->providerApr, 21.5);
    // The sample leaves this one out, so an absent field inside a nested record is covered too.
    EXPECT_FALSE(debt->linkedAccount->visibility);
    const auto again = decode<DebtItem>(encode(*debt).value());
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *debt);
}

// Nothing is rounded, converted or skipped: 15.5 is no day, and "5000" in quotes is no amount. One
// bad field costs the whole debt.
TEST(DebtItemRecord, StrictKindsFailTheWholeValue)
{
    const std::vector<std::string> bad = {
        withFields(R"("paymentDueDay":15.5)"),          // an integer with a fraction
        withFields(R"("fieldSources":{"apr":3})"),      // a map holds texts only
        withFields(R"("missingFields":"interestRate")"), // a list, not a text
        R"({"_id":"d1","name":"Card","type":"Credit Card","originalBalance":"5000","currentBalance":1,"interestRate":1,)"
        R"("minimumPayment":1,"isActive":true,"startDate":"x","totalPaid":0,"remainingPrincipal":0,"progressPercent":0,)"
        R"("estimatedPayoffMonths":1})", // a number sent as text
    };
    for (const auto &json : bad)
        EXPECT_FALSE(decode<DebtItem>(json)) << json;

    // One debt without "totalPaid" fails the whole list.
    std::string missing = kBare;
    // Cuts the field out by its exact text, so this search has to be changed along with the bare
    // sample.
    missing.replace(missing.find(R"("totalPaid":1159.75,)"), std::string(R"("totalPaid":1159.75,)").size(), "");
    EXPECT_FALSE(decode<std::vector<DebtItem>>("[" + kBare + "," + missing + "]"));
    // The same list with two good debts decodes, so the failure above comes from the missing field
    // and not from the list or the repeated id.
    EXPECT_TRUE(decode<std::vector<DebtItem>>("[" + kBare + "," + kBare + "]"));
}

// An empty map was sent and a missing one was not, so they are unequal. Lists are compared in
// order, so the same fields listed differently count as a change.
TEST(DebtItemRecord, EqualityCountsMapPresenceAndListOrder)
{
    const auto emptyMap = decode<DebtItem>(withFields(R"("fieldSources":{})"));
    const auto noMap = decode<DebtItem>(kBare);
    ASSERT_TRUE(emptyMap && noMap);
    ASSERT_TRUE(emptyMap->fieldSources);
    EXPECT_TRUE(emptyMap->fieldSources->entries.empty());
    EXPECT_NE(*emptyMap, *noMap);

    const auto ab = decode<DebtItem>(withFields(R"("estimatedFields":["interestRate","minimumPayment"])"));
    const auto ba = decode<DebtItem>(withFields(R"("estimatedFields":["minimumPayment","interestRate"])"));
    ASSERT_TRUE(ab && ba);
    EXPECT_NE(*ab, *ba);
}

// Zeros sent by the backend equal a default summary, but a missing total is not taken as 0: the
// second sample lacks one field and fails.
TEST(DebtSummaryRecord, AllZeroIsTheStartingValue)
{
    const auto summary = decode<DebtSummary>(R"({"totalDebt":0,"totalMinimumPayments":0,"weightedAverageAPR":0,)"
                                             R"("totalInterestIfMinimums":0,"activeDebtCount":0,"estimatedPayoffMonths":0})");
    ASSERT_TRUE(summary);
    EXPECT_EQ(encode(*summary), encode(DebtSummary{}));
    EXPECT_FALSE(decode<DebtSummary>(R"({"totalDebt":0,"totalMinimumPayments":0,"weightedAverageAPR":0,"activeDebtCount":0,)"
                                     R"("estimatedPayoffMonths":0})"));
}

// Two layers are checked: the outer one says that decoding worked, the inner one whether there is
// a detail. "null" is a good reply without a detail, not an error.
TEST(DebtDetailRecord, NullIsNoDetailAndPaymentsKeepTheirAbsentParts)
{
    const auto none = decode<std::optional<DebtDetail>>("null");
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);

    // The debt inside a detail has no total paid, remaining principal or progress. A list item
    // would fail without them, so the two are read by different rules.
    const auto detail = decode<std::optional<DebtDetail>>(
        R"({"debt":{"_id":"d1","name":"Car","type":"Auto Loan","originalBalance":20000,"currentBalance":14250,)"
        R"("interestRate":6.49,"minimumPayment":412,"isActive":true,"startDate":"2023-01-05"},)"
        R"("payments":[{"_id":"p1","amount":412,"principalPaid":335,"interestPaid":77,"allocationSource":"statement",)"
        R"("date":"2025-03-05"}],"totalPaid":412,"totalInterestPaid":77})");
    ASSERT_TRUE(detail);
    ASSERT_TRUE(*detail);
    ASSERT_EQ((*detail)->payments.size(), 1u);
    const auto &payment = (*detail)->payments.front();
    EXPECT_EQ(payment.allocationSource, "statement");
    // Absent parts stay absent and do not become 0, which keeps "not stated" apart from "nothing
    // paid".
    EXPECT_FALSE(payment.escrowPaid);
    EXPECT_FALSE(payment.feesPaid);
    EXPECT_FALSE((*detail)->debt.paymentDueDay);
}

// A count of 1.5 is accepted here, unlike the due day of a debt, which must be whole. Leaving out
// either count still fails.
TEST(DebtSyncResultRecord, CountsAreNumbersAndBothAreRequired)
{
    const auto result = decode<DebtSyncResult>(R"({"created":2,"updated":0})");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->created, 2.0);
    EXPECT_EQ(result->updated, 0.0);
    EXPECT_TRUE(decode<DebtSyncResult>(R"({"created":1.5,"updated":0})")) << "counts travel as numbers, not integers";
    EXPECT_FALSE(decode<DebtSyncResult>(R"({"created":2})"));
}

} // namespace
} // namespace fenlark::debt
