/*
 * Checks how the debt payoff records are read from JSON and written back. Most tests decode a
 * literal text, look at the fields that are easy to lose, such as absent optionals, nulls and
 * nested objects, and then encode or compare. The simulation has a second reader, the decoder of
 * its record type, which is run beside the general codec on the same texts and must agree with it
 * on values and on error texts. The tests share no state, so each can be run alone.
 */
#include "backend/records/RecordCodec.h"
#include "backend/records/RecordType.h"
#include "features/debt/records/DebtNextAction.h"
#include "features/debt/records/DebtPayoffComparison.h"
#include "features/debt/records/DebtPayoffStrategy.h"
#include "features/debt/records/DebtRecommendedPlanPreview.h"
#include "features/debt/records/DebtSimulation.h"

#include <gtest/gtest.h>
#include <simdjson.h>

#include <utility>

namespace fenlark::debt {
namespace {

using records::decode;
using records::encode;

TEST(PayoffStrategyRecord, OptionalsStayOutAndEqualityCountsThem)
{
    // The keys stand in the order the encoder writes them, because the encoded text is compared
    // with this one character for character.
    const std::string bare = R"({"_id":"s1","strategy":"custom","monthlyExtraPayment":150})";
    const auto plan = decode<std::optional<DebtPayoffStrategy>>(bare);
    ASSERT_TRUE(plan && *plan);
    // A method that is neither avalanche nor snowball maps to Other, and its text is kept so that
    // encoding can give it back.
    EXPECT_EQ((*plan)->strategy, DebtStrategy::Other);
    EXPECT_EQ((*plan)->strategy.text(), "custom") << "any method text is kept";
    EXPECT_FALSE((*plan)->customPriorityOrder);
    EXPECT_FALSE((*plan)->targetPayoffDate);
    EXPECT_EQ(encode(**plan).value(), bare);

    // Apart from the empty list this text equals bare, so the list alone must make the two records
    // unequal.
    const auto empty = decode<DebtPayoffStrategy>(R"({"_id":"s1","strategy":"custom","monthlyExtraPayment":150,"customPriorityOrder":[]})");
    ASSERT_TRUE(empty);
    EXPECT_NE(*empty, **plan) << "an empty order is not an absent one";

    // Two levels are checked: the decode succeeds, and the optional it yields is empty. A null is
    // therefore a valid answer here and not an error.
    const auto none = decode<std::optional<DebtPayoffStrategy>>("null");
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
}

TEST(PayoffComparisonRecord, NestedFailuresFailTheWholeValue)
{
    // The same run serves as both avalanche and snowball. It has no debt-free date, although it
    // says that all is paid off, so the date must be optional.
    const std::string run = R"({"strategy":"avalanche","totalInterestPaid":900.5,"totalMonthsToPay":30,"totalPaid":12000,"allPaidOff":true})";
    const std::string good = R"({"hasDebts":true,"monthlyExtraPayment":100,"avalanche":)" + run + R"(,"snowball":)" + run
                           + R"(,"verdict":{"recommended":"avalanche","interestSaved":40,"monthsSaved":1,"reason":"Cheaper."}})";
    const auto comparison = decode<DebtPayoffComparison>(good);
    ASSERT_TRUE(comparison);
    EXPECT_FALSE(comparison->avalanche.debtFreeDate);
    // Encoding and decoding again must give an equal record, which also covers the nested runs and
    // the verdict.
    EXPECT_EQ(decode<DebtPayoffComparison>(encode(*comparison).value()).value(), *comparison);

    std::string noReason = good;
    // The removed piece must match the text in good exactly: if find returned npos, replace would
    // throw std::out_of_range. What is left is valid JSON, so the decode can fail only over the
    // missing reason, two levels down.
    noReason.replace(noReason.find(R"(,"reason":"Cheaper.")"), std::string(R"(,"reason":"Cheaper.")").size(), "");
    EXPECT_FALSE(decode<DebtPayoffComparison>(noReason));
}

TEST(SimulationRecord, EmptyListsDecodeAndAFractionalMonthFails)
{
    const auto empty = decode<DebtSimulation>(R"({"strategy":"snowball","totalInterestPaid":0,"totalMonthsToPay":0,"totalPaid":0,"monthlyBreakdown":[]})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->monthlyBreakdown.empty());

    // The number is pasted in as written, so the two calls below differ in nothing but 3 against
    // 3.5.
    const auto month = [](const char *number) {
        return std::string(R"({"strategy":"snowball","totalInterestPaid":0,"totalMonthsToPay":1,"totalPaid":0,"monthlyBreakdown":[{"month":)")
             + number + R"(,"debts":[],"totalPayment":0,"totalInterestThisMonth":0}]})";
    };
    const auto one = decode<DebtSimulation>(month("3"));
    ASSERT_TRUE(one);
    EXPECT_TRUE(one->monthlyBreakdown.front().debts.empty());
    EXPECT_FALSE(decode<DebtSimulation>(month("3.5")));
}

// The app's calls read a simulation (from the text as it came, or in place); it must come out
// as the codec decodes it, errors and all, whatever the keys' order, and pass over the keys it
// does not hold. Month 2 names its debts again, as every month does: a text read again must be
// the very text it stands for.
TEST(SimulationRecord, TheAppReadsItAsTheCodecDecodesIt)
{
    // The reader is reached through the record type, which works on untyped values. The padded
    // flag tells it whether spare bytes follow the text, as a simdjson::padded_string provides and
    // a plain std::string does not promise.
    const auto appRead = [](const std::string &json, bool padded) -> Expected<DebtSimulation, std::string> {
        std::string error;
        const simdjson::padded_string text(json);
        const records::AnyValue value = records::recordType<DebtSimulation>().decode(
            padded ? std::string_view(text.data(), text.size()) : std::string_view(json), padded, error);
        // An empty value means failure, and the reason is then in error.
        if (!value)
            return Unexpected(error);
        // The cast holds only because the record type asked for above is that of DebtSimulation.
        // The record is copied out, since value and text both end with this call.
        return *static_cast<const DebtSimulation *>(value.get());
    };
    // Month 1 holds a card whose name is escaped and `row`; month 2 the card again and `later`.
    const auto answer = [](const std::string &month, const std::string &row, std::string later = {}) {
        // Without a later row, month 2 repeats month 1's row exactly. This is the case in which
        // ids and names can be taken over from the month before.
        if (later.empty())
            later = row;
        // The month argument is the whole member, key included, so a case can change the number or
        // rename the key. The card in month 1 has a payment and an interest charge, which month 2
        // leaves out.
        return R"({"strategy":"avalanche","totalInterestPaid":12.5,"totalMonthsToPay":2,"totalPaid":1012.5,"monthlyBreakdown":[)"
               R"({"month":1,"debts":[{"debtId":"d1","debtName":"Card \"A\"","balance":500,"payment":510,"interestCharge":10,)"
               R"("principalPaid":500,"isPaidOff":false},)" + row + R"(],"totalPayment":510,"totalInterestThisMonth":10},)"
               R"({)" + month + R"(,"debts":[{"debtId":"d1","debtName":"Card \"A\"","balance":0,"principalPaid":500,"isPaidOff":true},)"
               + later + R"(],"totalPayment":502.5,"totalInterestThisMonth":2.5}]})";
    };
    // The keys run nearly backwards, with the id last, and a nested object that the record does
    // not hold sits among them. A reader that relied on key order or stopped at unknown keys would
    // fail here.
    const std::string row = R"({"isPaidOff":true,"principalPaid":0,"extra":{"x":[1,2]},"debtName":"Loan","balance":0,"debtId":"d2"})";
    const std::string good = answer(R"("month":2)", row);
    // The loan a month later under another id or name.
    const auto later = [&](const std::string &id, const std::string &name) {
        // The id and the name are raw JSON, quotes included, so that a case can also pass a bare 7
        // or null.
        return answer(R"("month":2)", row, R"({"debtId":)" + id + R"(,"debtName":)" + name + R"(,"balance":0,"principalPaid":0,"isPaidOff":true})");
    };
    struct Case {
        const char *what;
        std::string json;
    };
    // No case says whether it should decode: the codec's own result is the expectation. The ids
    // and names a month later are near misses of d2 and Loan, such as d20, d and an escaped
    // spelling, which a comparison by prefix or by raw text could get wrong.
    const Case cases[] = {
        {"the backend's answer, a row in another order with a key more", good},
        {"a whole month written with a point", answer(R"("month":2.0)", row)},
        {"a fractional month", answer(R"("month":2.5)", row)},
        {"a month past 64 bits", answer(R"("month":18446744073709551615)", row)},
        {"a month of 1e30", answer(R"("month":1e30)", row)},
        {"a missing month", answer(R"("monthX":2)", row)},
        {"a null balance", answer(R"("month":2)", R"({"debtId":"d2","debtName":"L","balance":null,"principalPaid":0,"isPaidOff":true})")},
        {"a flag as text", answer(R"("month":2)", R"({"debtId":"d2","debtName":"L","balance":0,"principalPaid":0,"isPaidOff":"yes"})")},
        {"a missing principal", answer(R"("month":2)", R"({"debtId":"d2","debtName":"L","balance":0,"isPaidOff":true})")},
        {"a missing id", answer(R"("month":2)", R"({"debtName":"L","balance":0,"principalPaid":0,"isPaidOff":true})")},
        {"an id a month later longer", later(R"("d20")", R"("Loan")")},
        {"an id a month later shorter", later(R"("d")", R"("Loan")")},
        {"a name a month later with more after it", later(R"("d2")", R"("Loan \"B\"")")},
        {"the same name a month later escaped", later(R"("d2")", R"("L\u006fan")")},
        {"an id a month later a number", later("7", R"("Loan")")},
        {"an id a month later null", later("null", R"("Loan")")},
        {"debts as an object", R"({"strategy":"a","totalInterestPaid":0,"totalMonthsToPay":1,"totalPaid":0,"monthlyBreakdown":[{"month":1,"debts":{},"totalPayment":0,"totalInterestThisMonth":0}]})"},
        {"no months", R"({"strategy":"a","totalInterestPaid":0,"totalMonthsToPay":0,"totalPaid":0,"monthlyBreakdown":[]})"},
        {"a list at the root", "[]"},
        {"nothing", ""},
        {"trailing text", good + "x"},
        // Whatever the codec refuses is refused: invalid text inside a value the record does not
        // hold, a list cut short after a value, an integer no number holds; and a key given twice
        // reads as the codec reads it, the last one standing.
        {"invalid text in a value passed over", answer(R"("month":2)", R"({"debtId":"d2","debtName":"L","balance":0,"payment":51ni1,"principalPaid":0,"isPaidOff":true})")},
        {"a list cut short after a value",
         R"({"monthlyBreakdown":[{"month":1,"debts":[{"debtId":"","debtName":"","balance":1,"principalPaid":0,"isPaidOff":false[}]})"},
        {"an integer past every range", R"({"strategy":"a","totalInterestPaid":0,"totalMonthsToPay":1,"totalPaid":)" + std::string(80, '9')
                                             + R"(,"monthlyBreakdown":[]})"},
        {"a name given twice", answer(R"("month":2)", R"({"debtId":"d2","debtName":"L","balance":0,"debtName":"Loan","principalPaid":0,"isPaidOff":true})")},
    };
    for (const Case &c : cases) {
        const auto decoded = decode<DebtSimulation>(c.json);
        // Each text is read both without and with padding, and both ways must give the codec's
        // result.
        for (const bool padded : {false, true}) {
            const auto read = appRead(c.json, padded);
            EXPECT_EQ(bool(read), bool(decoded)) << c.what << (read ? "" : ": " + read.error());
            // When the two disagree on success, one has no value and the other no error to read,
            // so the comparison below is skipped.
            if (bool(read) != bool(decoded))
                continue;
            if (decoded)
                EXPECT_EQ(*read, *decoded) << c.what;
            else
                EXPECT_EQ(read.error(), decoded.error().message()) << c.what;
        }
    }
    // The loop shows only that two readers agree. From here on the good answer is checked against
    // fixed values, so a mistake common to both would show as well.
    const auto read = appRead(good, false);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->monthlyBreakdown.size(), 2u);
    // This is the row with its keys out of order: each value must land in its own field.
    EXPECT_EQ(read->monthlyBreakdown[0].debts[1], (DebtSimulation::MonthDebt{"d2", "Loan", 0, 0, true}));
    const auto &first = read->monthlyBreakdown[0].debts;
    const auto &second = read->monthlyBreakdown[1].debts;
    EXPECT_EQ(second[0].debtName, "Card \"A\"");
    // Equal text would not show this, so the test asks whether the strings share their storage.
    // Month 2's loan must hold the same copies as month 1's instead of new ones.
    EXPECT_TRUE(second[1].debtId.sharesWith(first[1].debtId) && second[1].debtName.sharesWith(first[1].debtName))
        << "a month's ids and names are the month before's copies";
    // Its snapshot reads back as it was.
    EXPECT_EQ(appRead(records::recordType<DebtSimulation>().encode(&*read).value(), false).value(), *read);
}

// The id joins kind, debt id, priority and headline with dashes, and puts global where there is no
// debt. The detail stays out, so the two missing_data cases have the same id although their
// details differ.
TEST(NextActionRecord, IdentityIsKindDebtPriorityAndHeadline)
{
    struct Case
    {
        const char *json;
        const char *id;
    };
    const Case cases[] = {
        {R"({"kind":"payment_due","priority":2,"headline":"Pay the card","detail":"Due Friday.","debtId":"k17"})",
         "payment_due-k17-2-Pay the card"},
        {R"({"kind":"missing_data","priority":1,"headline":"Add rates","detail":"x"})", "missing_data-global-1-Add rates"},
        {R"({"kind":"missing_data","priority":1,"headline":"Add rates","detail":"something else"})", "missing_data-global-1-Add rates"},
        {R"({"kind":"paid_off","priority":-3,"headline":"Done","detail":"x","debtId":null})", "paid_off-global--3-Done"},
    };
    // The last case has priority -3, so the joining dash and the minus sign stand together as
    // global--3. Its null debt id counts as an absent one.
    for (const auto &c : cases) {
        const auto action = decode<DebtNextAction>(c.json);
        ASSERT_TRUE(action) << c.json;
        EXPECT_EQ(action->id(), c.id);
    }
    // The second action lacks its priority, headline and detail. One bad element fails the whole
    // list; it is not dropped while the good one is kept.
    EXPECT_FALSE(decode<std::vector<DebtNextAction>>(R"([{"kind":"a","priority":1,"headline":"h","detail":"d"},{"kind":"b"}])"));
}

TEST(RecommendedPlanRecord, NoTargetAndPartialTargets)
{
    // A missing target and a null one must both decode, and to the same thing: a preview without a
    // target.
    for (const char *json : {"{}", R"({"target":null})"}) {
        const auto preview = decode<DebtRecommendedPlanPreview>(json);
        ASSERT_TRUE(preview) << json;
        EXPECT_FALSE(preview->target);
    }
    // This target can't be achieved and carries neither of the two monthly extras, which must stay
    // empty instead of turning into 0 or failing the decode.
    const auto priced = decode<DebtRecommendedPlanPreview>(R"({"target":{"targetPayoffDate":"2027-01-01","achievable":false,"note":"Too soon."}})");
    ASSERT_TRUE(priced && priced->target);
    EXPECT_FALSE(priced->target->requiredMonthlyExtra);
    EXPECT_FALSE(priced->target->additionalMonthlyExtra);
    EXPECT_EQ(priced->target->note, "Too soon.");
}

} // namespace
} // namespace fenlark::debt
