// A deposit's allocation to savings goals: the records read strictly, the tolerances against the
// deposit and the cap, the lines' signature, and the section's model over a fake client: its
// reads (a failed one offers a retry and never an empty set to apply), the amounts in the
// person's locale, what Apply sends and what then counts as saved, and a viewer.
#include "../../backend/facade/StoreHarness.h"

#include "backend/records/RecordTypeCodec.h"
#include "features/savings/allocation/page/SavingsAllocationModel.h"
#include "features/savings/allocation/rules/AllocationRules.h"
#include "features/savings/allocation/store/AllocationWrites.h"
#include "support/FakeHouseholdAccess.h"
#include "support/WriteGate.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace fenlark::savings {
namespace {

using allocation::SentLine;

// The tests pass their locale explicitly, so results do not depend on the machine. The two differ
// in the decimal mark: twelve and a half is typed "12.5" in the first and "12,50" in the second.
const QLocale kSplitUs(QLocale::English, QLocale::UnitedStates);
const QLocale kSplitGerman(QLocale::German, QLocale::Germany);

// The outer optional tells only whether the decoder took the text. When T is itself an optional,
// as with the capacity, a JSON null could decode well and leave the inner one empty, so a true
// result here does not prove that a value is present.
template<class T>
std::optional<T> decodedAllocation(std::string_view json)
{
    std::string error;
    const records::AnyValue value = records::recordType<T>().decode(json, false, error);
    if (!value)
        return std::nullopt;
    return records::takeValue<T>(value);
}

TEST(AllocationRecords, ReadStrictly)
{
    // Both goals are active, so what keeps g2 from being offered is its funding mode. A null icon
    // and an absent funding mode are both accepted on g1.
    const auto goals = decodedAllocation<std::vector<AllocationGoalOption>>(
        R"([{"_id":"g1","name":"Trip","isActive":true,"icon":null},{"_id":"g2","name":"Car","isActive":true,"fundingMode":"accountBalance"}])");
    ASSERT_TRUE(goals);
    EXPECT_TRUE((*goals)[0].isOffered());
    EXPECT_FALSE((*goals)[1].isOffered());
    // Without isActive the whole list is refused, not just the one goal.
    EXPECT_FALSE(decodedAllocation<std::vector<AllocationGoalOption>>(R"([{"_id":"g1","name":"Trip"}])"));
    // A stored row names its goal savingsGoalId, while the apply call sends goalId. The two shapes
    // are not interchangeable, so a row with the sent key is refused.
    EXPECT_FALSE(decodedAllocation<std::vector<AllocationRow>>(R"([{"goalId":"g1","amount":5}])"));
    // Zero is a real cap and must decode; only a missing number is refused.
    EXPECT_TRUE(decodedAllocation<std::optional<AllocationCapacity>>(R"({"availableToAllocate":0})"));
    EXPECT_FALSE(decodedAllocation<std::optional<AllocationCapacity>>(R"({})"));
}

TEST(AllocationRules, TolerancesAgainstTheDepositAndTheCap)
{
    // Each row puts one line for g1 against a deposit of 100. An overrun of 0.004 passes and one
    // of 0.006 does not. With no cap known the deposit serves as the cap, so 100.006 breaks both
    // limits. With 60 saved and a cap of 40, 60 passes but 61 fails: the saved total lifts the
    // limit to 60 and is not added to the cap.
    const struct
    {
        double line, saved;
        std::optional<double> available;
        bool overDeposit, exceedsAvailable;
    } rows[] = {{100.004, 0, std::nullopt, false, false}, {100.006, 0, std::nullopt, true, true},
                {50, 0, 40, false, true},                  {40.004, 0, 40, false, false},
                {60, 60, 40, false, false},                {61, 60, 40, false, true},
                {0.004, 0, 0.003, false, false}};
    for (const auto &r : rows) {
        // A saved amount of zero stands for nothing saved, so it becomes an empty set and not a
        // line of zero.
        const std::vector<SentLine> saved = r.saved > 0 ? std::vector<SentLine>{{"g1", r.saved}} : std::vector<SentLine>{};
        const auto f = allocation::figures({{"g1", r.line}}, saved, 100, r.available);
        EXPECT_EQ(f.overDeposit, r.overDeposit) << r.line;
        EXPECT_EQ(f.exceedsAvailable, r.exceedsAvailable) << r.line << " saved " << r.saved;
    }
    // With a cap of 40 under a deposit of 100, the totals are measured against the smaller figure.
    const auto capped = allocation::figures({}, {}, 100, 40);
    EXPECT_EQ(allocation::totalsText(capped), QStringLiteral("$0.00 of $40.00"));
    EXPECT_EQ(allocation::availableNote(capped, 100), QStringLiteral("$40.00 of this deposit is available to allocate."));
    // A cap of 0.003 still counts as a cap and gets its note, rounded to $0.00. Only an absent cap
    // gives no note.
    EXPECT_EQ(allocation::availableNote(allocation::figures({}, {}, 100, 0.003), 100),
              QStringLiteral("$0.00 of this deposit is available to allocate."));
    EXPECT_FALSE(allocation::availableNote(allocation::figures({}, {}, 100, std::nullopt), 100));
    // 101 is over the deposit of 100 and over the cap of 40 at once; the deposit's message takes
    // precedence.
    EXPECT_EQ(allocation::applyTitle(allocation::figures({{"g1", 101}}, {}, 100, 40), std::nullopt, false),
              QStringLiteral("Allocations exceed the deposit"));
    EXPECT_EQ(allocation::applyTitle(capped, QStringLiteral("Trip"), false), QStringLiteral("Enter an amount for Trip"));
}

TEST(AllocationRules, TheSignatureIgnoresOrderAndWritingAndAmountsReadInTheLocale)
{
    // Both sets reduce to g1 at 12.5 and g2 at 3. Row ids, row order and trailing zeros must not
    // reach the signature, or an untouched set would look changed after loading.
    const std::vector<AllocationDraftRow> typed{{"a", "g1", "12.5"}, {"b", "g2", "3"}, {"c", "", "9"}};
    const std::vector<AllocationDraftRow> loaded{{"x", "g2", "3.00"}, {"y", "g1", "12.50"}};
    EXPECT_EQ(allocation::signature(allocation::linesWithGoals(typed, kSplitUs)),
              allocation::signature(allocation::linesWithGoals(loaded, kSplitUs)))
        << "a line without a goal is never sent";
    const std::vector<AllocationDraftRow> german{{"a", "g1", "12,50"}};
    EXPECT_EQ(allocation::linesWithGoals(german, kSplitGerman), (std::vector<SentLine>{{"g1", 12.5}}));
    EXPECT_FALSE(allocation::blockingLine(german, kSplitGerman));
    // The first line is unreadable too, but it has no goal and so cannot block. The search passes
    // over it and stops at b, which has a goal and no readable amount.
    const std::vector<AllocationDraftRow> unreadable{{"a", "", "x"}, {"b", "g1", "€"}};
    ASSERT_TRUE(allocation::blockingLine(unreadable, kSplitUs));
    EXPECT_EQ(allocation::blockingLine(unreadable, kSplitUs)->id, "b");
    // Labels are looked up among all goals, while the list to choose from leaves out the inactive
    // g2. An id that matches no goal falls back to the prompt.
    const std::vector<AllocationGoalOption> goals{{"g1", "Trip", "✈️", true, std::nullopt}, {"g2", "Car", std::nullopt, false, std::nullopt}};
    EXPECT_EQ(allocation::goalLabel(goals, "g1"), QStringLiteral("✈️ Trip"));
    EXPECT_EQ(allocation::goalLabel(goals, "g2"), QStringLiteral("Car")) << "an archived goal keeps its label";
    EXPECT_EQ(allocation::goalLabel(goals, "g9"), QStringLiteral("Choose goal"));
    EXPECT_EQ(allocation::allocatableGoals(goals).size(), 1u);
}

const char *kGoals = "savingsGoals:getSavingsGoals";
const char *kAllocations = "savingsGoals:getTransactionAllocations";
const char *kCapacity = "savingsGoals:getTransactionAllocationCapacity";
const char *kApply = "savingsGoals:allocateTransactionToGoals";
// Both goals are active with no funding mode, so both can be chosen and the model allows at most
// two lines.
const char *kTwoGoals = R"([{"_id":"g1","name":"Trip","isActive":true},{"_id":"g2","name":"Car","isActive":true}])";

// The model gets a raw pointer to the harness's facade. Each test keeps its model in a local,
// which is destroyed before this fixture's harness member.
class SavingsAllocationTest : public ::testing::Test
{
protected:
    std::unique_ptr<SavingsAllocationModel> make(const QLocale &locale = kSplitUs, bool canEdit = true)
    {
        return std::make_unique<SavingsAllocationModel>(SavingsAllocationModel::Dependencies{s.h.facade.get(), locale, canEdit},
                                                        "t1", 100.0);
    }

    backend::testing::StoreHarness s;
};

TEST_F(SavingsAllocationTest, AFailedReadOffersARetryAndNothingToApply)
{
    auto model = make();
    // In fatal mode the tester aborts the run as soon as the list model breaks the item model
    // contract, for instance by changing rows without announcing it. It is declared after the
    // model, so it is destroyed first.
    QAbstractItemModelTester lines{model->lines(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    model->load();
    s.pump();
    EXPECT_EQ(model->state(), SavingsAllocationModel::State::Loading);
    s.send(kGoals, kTwoGoals);
    EXPECT_FALSE(model->canAdd()) << "nothing to edit before the allocations are read";
    s.fail(kAllocations);
    EXPECT_EQ(model->state(), SavingsAllocationModel::State::LoadFailed);
    // Both calls must do nothing in this state. The write carries the complete list of
    // allocations, so sending the empty list held after a failed read would clear what is stored.
    model->addLine();
    model->apply();
    s.pump();
    EXPECT_FALSE(s.h.call(kApply)) << "a failed read must not replace the saved set";
    EXPECT_FALSE(model->showsApply());

    // Loading again is the retry: it leaves the failed state, and both goals and allocations are
    // answered anew.
    model->load();
    s.pump();
    s.send(kGoals, kTwoGoals);
    s.send(kAllocations, R"([{"savingsGoalId":"g1","amount":60}])");
    ASSERT_EQ(model->state(), SavingsAllocationModel::State::Lines);
    EXPECT_EQ(model->lineList().rows().size(), 1u);
    EXPECT_EQ(model->lineList().rows()[0].amountText, QStringLiteral("60.00"));
    EXPECT_EQ(model->totalsText(), QStringLiteral("$60.00 of $100.00")) << "the deposit caps until the capacity comes";
    // The cap of 40 arrives below the 60 already saved. The lines still equal the saved set, so
    // they are neither over the limit nor in need of applying.
    s.send(kCapacity, R"({"availableToAllocate":40})");
    EXPECT_FALSE(model->isOverAllocated()) << "what is already saved stays valid under a smaller cap";
    EXPECT_FALSE(model->showsApply());
    // 61 is within the deposit of 100 but above both the cap of 40 and the saved 60, so the
    // message is about the available amount and not the deposit.
    model->setLineAmount(QString::fromStdString(model->rows()[0].id), QStringLiteral("61"));
    EXPECT_EQ(model->applyTitle(), QStringLiteral("Allocations exceed the available amount"));
    EXPECT_FALSE(model->canApply());
}

TEST_F(SavingsAllocationTest, AmountsReadInTheLocaleABlankAmountBlocksAndWhatWasSentIsSaved)
{
    auto model = make(kSplitGerman);
    QAbstractItemModelTester choices{model->goalChoices(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    model->load();
    s.pump();
    s.send(kGoals, kTwoGoals);
    s.send(kAllocations, "[]");
    // A null capacity is a successful read that sets no cap, which leaves the deposit of 100 as
    // the limit.
    s.send(kCapacity, "null");
    EXPECT_EQ(model->addTitle(), QStringLiteral("Allocate to a goal"));
    model->addLine();
    model->addLine();
    EXPECT_FALSE(model->canAdd()) << "as many lines as goals";
    // Lines are addressed by id, not by position, so these handles stay good while goals and
    // amounts change and after the first line is removed.
    const QString first = QString::fromStdString(model->rows()[0].id);
    const QString second = QString::fromStdString(model->rows()[1].id);
    model->openGoalMenu(first);
    EXPECT_EQ(model->choiceList().rows().size(), 2u);
    model->chooseGoal(first, QStringLiteral("g1"));
    // The choices are worked out for the line whose menu is open: g1 now belongs to the first
    // line, so the second is offered g2 alone.
    model->openGoalMenu(second);
    ASSERT_EQ(model->choiceList().rows().size(), 1u) << "a goal another line has is not offered";
    model->chooseGoal(second, QStringLiteral("g2"));
    model->setLineAmount(first, QStringLiteral("12,50"));
    EXPECT_EQ(model->applyTitle(), QStringLiteral("Enter an amount for Car")) << "a chosen goal with no amount blocks, named";
    EXPECT_FALSE(model->canApply());
    model->setLineAmount(second, QStringLiteral("7"));
    ASSERT_TRUE(model->canApply());
    model->apply();
    s.pump();
    // The call is held unanswered so that an edit can be made before the reply arrives.
    auto call = s.h.call(kApply);
    ASSERT_TRUE(call);
    // Amounts go out as numbers, not as typed: the German "12,50" becomes 12.5.
    EXPECT_EQ(call->args, R"({"transactionId":"t1","allocations":[{"goalId":"g1","amount":12.5},{"goalId":"g2","amount":7}]})");
    // An edit while the write is out: once it answers, that edit is still to apply.
    model->setLineAmount(second, QStringLiteral("8"));
    // The answer makes the sent set the saved one, here 12.5 and 7, whatever the lines hold by
    // then. The later 8 therefore still differs, and typing "7,00" matches again because values
    // are compared, not text.
    call->answer("null");
    s.pump();
    EXPECT_TRUE(model->showsApply());
    model->setLineAmount(second, QStringLiteral("7,00"));
    EXPECT_FALSE(model->showsApply()) << "the set sent is the saved one";

    // Removing all lines is a change like any other: it can be applied and sends an empty list.
    model->removeLine(first);
    model->removeLine(second);
    model->apply();
    s.pump();
    s.refuse(kApply, "");
    EXPECT_EQ(model->errorMessage(), QStringLiteral("Could not save allocations. Try again."));
    EXPECT_EQ(s.h.call(kApply)->args, R"({"transactionId":"t1","allocations":[]})");
    // The first query came from loading; at least one more must follow the failure, since the cap
    // may have moved.
    EXPECT_GE(s.queries(kCapacity), 2u) << "a failed apply reads the cap again";
}

TEST_F(SavingsAllocationTest, AViewerCannotChangeTheLines)
{
    auto model = make(kSplitUs, false);
    model->load();
    s.pump();
    s.send(kGoals, kTwoGoals);
    s.send(kAllocations, R"([{"savingsGoalId":"g1","amount":10}])");
    EXPECT_FALSE(model->canAdd());
    // The edit itself is ignored for a viewer: the line keeps its 10, equals the saved set, and
    // leaves nothing to apply.
    model->setLineAmount(QString::fromStdString(model->rows()[0].id), QStringLiteral("20"));
    EXPECT_FALSE(model->showsApply());
    // Gaining the right to edit takes effect on the loaded model without another read. One line
    // against two goals leaves room to add.
    model->setCanEdit(true);
    EXPECT_TRUE(model->canAdd());
}

// The split goes through the household's gate: a viewer's fails at once and is never sent.
TEST(AllocationWrites, AViewersSplitIsRefusedUnsent)
{
    backend::testing::StoreHarness s;
    fenlark::testing::FakeHouseholdAccess access(true);
    // The gate keeps a pointer to the access object, so switching it to writable below changes
    // what this same writer may do.
    const AllocationWrites writes(s.h.facade.get(), household::HouseholdWrites(&access));
    const char *split = R"([{"goalId":"g1","amount":50}])";
    // The refusal must be there before the event loop is pumped. The pump that follows gives a
    // wrongly queued call the chance to show up.
    EXPECT_EQ(fenlark::testing::failureAtOnce(writes.allocateTransactionToGoals("t1", split)), household::HouseholdAccess::refusal());
    s.pump();
    EXPECT_FALSE(s.h.call("savingsGoals:allocateTransactionToGoals"));
    access.setReadOnly(false);
    auto sent = writes.allocateTransactionToGoals("t1", split).subscribe([](std::string) {});
    s.pump();
    ASSERT_TRUE(s.h.call("savingsGoals:allocateTransactionToGoals"));
    // The split is handed over as JSON text but must arrive as a nested array, not as a quoted
    // string.
    EXPECT_EQ(s.h.call("savingsGoals:allocateTransactionToGoals")->args, R"({"transactionId":"t1","allocations":[{"goalId":"g1","amount":50}]})");
}

} // namespace
} // namespace fenlark::savings
