// What the goal form and its savings plan send: the plan's draft, save outcome and summary line,
// and the goal's create and update maps with the check before them.
#include "backend/records/RecordCodec.h"
#include "features/savings/rules/FundingPlan.h"
#include "features/savings/rules/GoalFormRules.h"


#include <gtest/gtest.h>

namespace fenlark::savings {
namespace {

using funding::FundingPlanDraft;
using funding::SaveOutcome;
using Kind = SaveOutcome::Kind;

// The two locales read a comma differently: "12,5" is twelve and a half in German, where the comma
// is the decimal sign.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QDateTime kNow(QDate(2026, 3, 1), QTime(12, 0));

// A stored plan with only the fields these tests read. The remaining 20 is what the summary line
// reports as left this period.
FundingTarget saved(double amount = 25, const char *cadence = "monthly", const char *behavior = "refill",
                    const char *start = "2025-03-01")
{
    FundingTarget t;
    t.amount = amount;
    t.cadence = cadence;
    t.behavior = behavior;
    t.startDate = start;
    t.remaining = 20;
    return t;
}

// An enabled draft whose defaults match saved(), except that it starts at 23:30. Plans compare by
// day, so the hour must not count as a change.
FundingPlanDraft draft(const char *amount, const char *cadence = "monthly", const char *behavior = "refill",
                       QDateTime start = QDateTime(QDate(2025, 3, 1), QTime(23, 30)))
{
    return {true, QString::fromUtf8(amount), cadence, behavior, start};
}

// A plan that lacks a key must fail to decode rather than be filled in with defaults.
TEST(FundingPlan, TheRecordNeedsAllTwelveKeys)
{
    const std::string full = R"({"amount":25,"cadence":"weekly","behavior":"setAside","startDate":"2025-03-01",)"
                             R"("periodStart":"2026-02-23","periodEnd":"2026-03-01","remaining":5,"fundedThisPeriod":20,)"
                             R"("monthlyEquivalent":108.33,"notStarted":false,"previewContribution":5,"remainingAfterPreview":0})";
    const auto decoded = records::decode<FundingTarget>(full);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->cadence, "weekly");
    EXPECT_EQ(decoded->fundedThisPeriod, 20);
    // There are two levels here: the outer optional says the decoding worked, the inner one
    // whether there is a plan.
    const auto none = records::decode<std::optional<FundingTarget>>("null");
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none) << "a goal without a plan";
    // Each piece includes its trailing comma, so cutting it out leaves valid JSON and only the
    // missing key can cause the failure.
    for (const char *key : {R"("notStarted":false,)", R"("periodEnd":"2026-03-01",)"}) {
        std::string missing = full;
        missing.replace(missing.find(key), std::string(key).size(), "");
        EXPECT_FALSE(records::decode<FundingTarget>(missing)) << key;
    }
}

// Saving has three outcomes: NoChange, Remove for a stored plan that was switched off, and Save.
// An amount that is empty, zero, negative or not a number sends nothing, so a stored plan is kept
// as it is.
TEST(FundingPlan, SaveArgumentsSendOnlyARealChange)
{
    const struct
    {
        const char *name;
        // Amounts are compared in cents, so 25.001 equals a stored 25. When another field differs
        // the plan is sent, and then with the amount as typed, 25.001.
        FundingPlanDraft draft;
        std::optional<FundingTarget> saved;
        // A reference, so it may only be bound to the locale constants above, which outlive the
        // table.
        const QLocale &locale;
        Kind kind;
        const char *target;
    } rows[] = {
        {"off, nothing stored", {}, std::nullopt, kUs, Kind::NoChange, ""},
        {"off, a plan stored", {}, saved(), kUs, Kind::Remove, ""},
        {"empty amount keeps the stored plan", draft(""), saved(), kUs, Kind::NoChange, ""},
        {"zero", draft("0"), std::nullopt, kUs, Kind::NoChange, ""},
        {"letters", draft("abc"), saved(), kUs, Kind::NoChange, ""},
        {"negative", draft("-5"), saved(), kUs, Kind::NoChange, ""},
        {"same cents, late on the same day", draft("25.001"), saved(), kUs, Kind::NoChange, ""},
        {"other text, same cents", draft("25.00"), saved(), kUs, Kind::NoChange, ""},
        {"same cents, another cadence", draft("25.001", "weekly"), saved(), kUs, Kind::Save,
         R"({"amount":25.001,"cadence":"weekly","behavior":"refill","startDate":"2025-03-01"})"},
        {"another style", draft("25", "monthly", "setAside"), saved(), kUs, Kind::Save,
         R"({"amount":25,"cadence":"monthly","behavior":"setAside","startDate":"2025-03-01"})"},
        {"another day", draft("25", "monthly", "refill", QDateTime(QDate(2025, 3, 2), QTime(0, 0))), saved(), kUs,
         Kind::Save, R"({"amount":25,"cadence":"monthly","behavior":"refill","startDate":"2025-03-02"})"},
        {"new plan, comma locale", draft("12,5", "annual"), std::nullopt, kGerman, Kind::Save,
         R"({"amount":12.5,"cadence":"annual","behavior":"refill","startDate":"2025-03-01"})"},
        {"an unknown cadence survives", draft("30", "fortnightly"), std::nullopt, kUs, Kind::Save,
         R"({"amount":30,"cadence":"fortnightly","behavior":"refill","startDate":"2025-03-01"})"},
    };
    for (const auto &r : rows) {
        const SaveOutcome outcome = funding::saveArguments(r.draft, r.saved, r.locale);
        EXPECT_EQ(outcome.kind, r.kind) << r.name;
        // Only a Save carries arguments worth comparing; the other rows leave the expected text
        // empty.
        if (r.kind == Kind::Save) {
            EXPECT_EQ(outcome.target.toJson(), r.target) << r.name;
        }
    }
}

TEST(FundingPlan, DraftOfAStoredPlanAndTheSummaryLine)
{
    SavingsGoal goal;
    goal.id = "g1";
    goal.isActive = true;
    // With nothing stored, the draft is the default one for the given moment.
    EXPECT_EQ(funding::draftOf(std::nullopt, goal, kUs, kNow), funding::defaultDraft(kNow));

    const FundingPlanDraft loaded = funding::draftOf(saved(25, "weekly", "setAside"), goal, kUs, kNow);
    EXPECT_TRUE(loaded.isEnabled);
    EXPECT_EQ(loaded.amountText, QStringLiteral("25"));
    EXPECT_EQ(loaded.behavior, "setAside");
    EXPECT_EQ(loaded.startDate, QDate(2025, 3, 1).startOfDay());
    // Loading and saving must cancel out. If either side changed the amount, day or style on the
    // way, opening a goal and saving it would send a change the user never made.
    EXPECT_EQ(funding::saveArguments(loaded, saved(25, "weekly", "setAside"), kUs).kind, Kind::NoChange)
        << "a loaded plan untouched sends nothing";

    SavingsGoal tracking = goal;
    // A goal that tracks an account balance offers only the refill style, so a stored setAside is
    // turned into refill when the draft is made.
    tracking.fundingMode = "accountBalance";
    EXPECT_EQ(funding::draftOf(saved(25, "monthly", "setAside"), tracking, kUs, kNow).behavior, "refill");
    EXPECT_EQ(funding::styleChoices(tracking), std::vector<std::string>{"refill"});
    EXPECT_EQ(funding::draftOf(saved(25, "monthly", "refill", "2025-02-30"), goal, kUs, kNow).startDate, kNow)
        << "a start that is no day reads as now";

    // Turns a missing line into a visible marker, so each check can compare plain strings.
    const auto summary = [&](const FundingPlanDraft &d, std::optional<FundingTarget> s, bool active = true) {
        return funding::planSummary(active, d, s, kUs).value_or(QStringLiteral("<none>"));
    };
    // An archived goal gets this line whatever the draft and the stored plan say.
    EXPECT_EQ(summary(loaded, saved(), false), QStringLiteral("Restore this goal to change its savings plan."));
    EXPECT_EQ(summary({}, std::nullopt), QStringLiteral("<none>"));
    EXPECT_EQ(summary({}, saved()), QStringLiteral("The plan will be removed when you save."));
    EXPECT_EQ(summary(draft("0"), saved()), QStringLiteral("Enter an amount to save each period."));
    const FundingPlanDraft running = funding::draftOf(saved(50), goal, kUs, kNow);
    // The draft equals the stored plan, so the stored 20 still applies and is shown.
    EXPECT_EQ(summary(running, saved(50)), QStringLiteral("Save $50.00 every month · $20.00 left this period."));
    FundingTarget funded = saved(50);
    // Nothing remaining changes the ending to funded instead of writing $0.00 left.
    funded.remaining = 0;
    EXPECT_EQ(summary(running, funded), QStringLiteral("Save $50.00 every month · this period is funded."));
    FundingTarget waiting = saved(50);
    // A plan that has not started names its first day in place of the amount left.
    waiting.notStarted = true;
    EXPECT_EQ(summary(running, waiting), QStringLiteral("Save $50.00 every month, starting Mar 1, 2025."));
    // Once the cadence differs from the stored plan, the stored remainder no longer describes it,
    // so the line gives the start day instead.
    EXPECT_EQ(summary(draft("50", "weekly"), saved(50)), QStringLiteral("Save $50.00 every week, starting Mar 1, 2025."));
}

// A name of spaces alone counts as no name. "12,50" passes in German but is refused in US English,
// where it is not read as 12.50.
TEST(GoalForm, CanSaveNeedsANameAndAPositiveAmount)
{
    const struct
    {
        const char *name;
        const char *amount;
        const QLocale &locale;
        bool ok;
    } rows[] = {{"Trip", "500", kUs, true},   {"  ", "500", kUs, false}, {"Trip", "0", kUs, false}, {"Trip", "-5", kUs, false},
                {"Trip", "abc", kUs, false}, {"Trip", "12,50", kGerman, true}, {"Trip", "12,50", kUs, false}};
    for (const auto &r : rows) {
        goalform::GoalFormInput input;
        input.name = QString::fromUtf8(r.name);
        input.targetAmountText = QString::fromUtf8(r.amount);
        EXPECT_EQ(goalform::canSave(input, r.locale), r.ok) << r.name << " " << r.amount;
    }
}

TEST(GoalForm, CreateLeavesOutWhatIsNotGivenAndUpdateSendsNullsForWhatWasCleared)
{
    goalform::GoalFormInput bare;
    // Surrounding spaces and the line break are trimmed before sending. A description of spaces
    // alone counts as not given.
    bare.name = QStringLiteral("  Trip \n");
    bare.targetAmountText = QStringLiteral("1234.5");
    bare.icon = std::string();
    bare.description = QStringLiteral("   ");
    // The colour is sent although the test never set it, because the input starts with a default
    // one.
    EXPECT_EQ(goalform::createArguments(bare, kUs).toJson(), R"({"name":"Trip","targetAmount":1234.5,"color":"#3b82f6"})");

    goalform::GoalFormInput full = bare;
    full.description = QStringLiteral(" For the summer ");
    full.icon = std::string("✈️");
    full.accountId = std::string("acc1");
    full.targetDate = QDate(2026, 7, 1);
    // With an account linked, this one switch sends two keys: the funding mode and the request to
    // include the existing balance.
    full.trackAccountBalance = true;
    EXPECT_EQ(goalform::createArguments(full, kUs).toJson(),
              R"({"name":"Trip","targetAmount":1234.5,"color":"#3b82f6","icon":"✈️","description":"For the summer",)"
              R"("accountId":"acc1","targetDate":"2026-07-01","fundingMode":"accountBalance","includeExistingBalance":true})");
    // The switch stays on here and only the account goes, so the missing mode can only be due to
    // the account.
    goalform::GoalFormInput unlinked = full;
    unlinked.accountId.reset();
    EXPECT_EQ(goalform::createArguments(unlinked, kUs).toJson().find("fundingMode"), std::string::npos)
        << "tracking without an account sends no mode";

    // Every cleared optional travels as null: the backend keeps what a map leaves out.
    EXPECT_EQ(goalform::updateArguments("g1", bare, kUs).toJson(),
              R"({"goalId":"g1","name":"Trip","targetAmount":1234.5,"color":"#3b82f6","icon":null,"description":null,)"
              R"("accountId":null,"targetDate":null})");
    EXPECT_EQ(goalform::updateArguments("g1", full, kUs).toJson(),
              R"({"goalId":"g1","name":"Trip","targetAmount":1234.5,"color":"#3b82f6","icon":"✈️","description":"For the summer",)"
              R"("accountId":"acc1","targetDate":"2026-07-01"})")
        << "the tracking mode is chosen at creation only";
}

// Filling the form is the reverse of sending it, and it has to cope with stored values the form
// cannot show.
TEST(GoalForm, AStoredGoalFillsTheFields)
{
    SavingsGoal goal;
    goal.name = "Trip";
    goal.targetAmount = 1234.5;
    goal.currentAmount = 250;
    goal.percentComplete = 49.5;
    // There is no thirteenth month, so the text does not parse and the date field stays empty.
    goal.targetDate = "2026-13-01";
    const goalform::GoalFormInput input = goalform::inputOf(goal, kGerman);
    // The amount uses the form's locale without a thousands separator, so it is written the way
    // the user would type it.
    EXPECT_EQ(input.targetAmountText, QStringLiteral("1234,5"));
    // The goal has no colour of its own, so the form falls back to the default.
    EXPECT_EQ(input.color, goalform::kDefaultColor);
    EXPECT_EQ(input.description, QString());
    EXPECT_FALSE(input.targetDate) << "a stored day that is no day sets none";
    // 49.5 rounds up to 50. The function takes no locale, so the amount stays in dollar style
    // beside the German field.
    EXPECT_EQ(goalform::progressText(goal), QStringLiteral("$250.00 saved · 50%"));
}

} // namespace
} // namespace fenlark::savings
