/*
 * Turns a stored savings plan into a draft the goal form can edit, and a draft back into what a
 * save must send. The stored plan is passed in again at saving, because the decision between no
 * change, removal and save rests on comparing the two. The summary line asks that same decision,
 * so its text agrees with what saving would do. Nothing is kept between calls.
 */
#include "features/savings/rules/FundingPlan.h"

#include "features/savings/rules/SavingsRules.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"
#include "ui/controls/AmountFieldLogic.h"

#include <QCoreApplication>
#include <QDate>

namespace fenlark::savings::funding {

namespace {

// Gives these free functions a translation context. Translations are looked up under this name, so
// renaming it detaches the existing ones.
struct FundingTr
{
    Q_DECLARE_TR_FUNCTIONS(SavingsFundingPlan)
};

// Drops the time of day, so two moments of one day give the same key.
QString dayKey(const QDateTime &moment)
{
    return moment.date().toString(QStringLiteral("yyyy-MM-dd"));
}

std::optional<double> positiveAmount(const QString &text, const QLocale &locale)
{
    const auto amount = ui::parseAmountInput(text, locale);
    // The negated comparison also turns away NaN, which a test for `<= 0` would let through.
    if (!amount || !(*amount > 0))
        return std::nullopt;
    return amount;
}

} // namespace

FundingPlanDraft defaultDraft(const QDateTime &now)
{
    FundingPlanDraft draft;
    draft.startDate = now;
    return draft;
}

FundingPlanDraft draftOf(const std::optional<FundingTarget> &saved, const SavingsGoal &goal, const QLocale &locale,
                         const QDateTime &now)
{
    if (!saved)
        return defaultDraft(now);
    FundingPlanDraft draft;
    draft.isEnabled = true;
    draft.amountText = ui::formatAmountInput(saved->amount, locale);
    draft.cadence = saved->cadence;
    // A stored "setAside" on a goal that follows its account is replaced here, so its untouched
    // draft already differs from the stored plan and saveArguments answers Save.
    draft.behavior = rules::followsAccountBalance(goal) ? std::string("refill") : std::string(saved->behavior);
    const QDate start = ui::DateText::dayOfKey(saved->startDate);
    draft.startDate = start.isValid() ? start.startOfDay() : now;
    return draft;
}

SaveOutcome saveArguments(const FundingPlanDraft &draft, const std::optional<FundingTarget> &saved, const QLocale &locale)
{
    // Switched off, the draft's other fields no longer matter: there is something to remove only
    // if a plan was stored.
    if (!draft.isEnabled)
        return {saved ? SaveOutcome::Kind::Remove : SaveOutcome::Kind::NoChange, {}};
    const auto amount = positiveAmount(draft.amountText, locale);
    if (!amount)
        return {};
    const std::string start = dayKey(draft.startDate).toStdString();
    // Amounts are compared as cents, not as text or doubles: a stored 25 and a typed "25.00" are
    // both 2500, so retyping the amount sends nothing.
    if (saved && ui::amountToCents(saved->amount) == ui::amountToCents(*amount) && saved->cadence == draft.cadence
        && saved->behavior == draft.behavior && saved->startDate == start)
        return {};
    SaveOutcome outcome{SaveOutcome::Kind::Save, {}};
    outcome.target.set("amount", *amount).set("cadence", draft.cadence).set("behavior", draft.behavior).set("startDate", start);
    return outcome;
}

std::optional<QString> planSummary(bool goalIsActive, const FundingPlanDraft &draft, const std::optional<FundingTarget> &saved,
                                   const QLocale &locale)
{
    if (!goalIsActive)
        return FundingTr::tr("Restore this goal to change its savings plan.");
    if (!draft.isEnabled) {
        if (!saved)
            return std::nullopt;
        return FundingTr::tr("The plan will be removed when you save.");
    }
    // This check must come before the saveArguments call below, which answers NoChange for an
    // unreadable amount too and would let it pass for an unedited plan.
    const auto amount = positiveAmount(draft.amountText, locale);
    if (!amount)
        return FundingTr::tr("Enter an amount to save each period.");
    const QString amountText = ui::MoneyText::full(*amount);
    const QString phrase = cadencePhrase(draft.cadence);
    // The backend worked out `remaining` for the stored plan, so it is quoted only while the draft
    // still equals that plan and the plan has started. With 20 remaining the line tells what is
    // left; with 0 it says the period is funded. An edited or new plan gets the start day instead.
    if (saved && !saved->notStarted && saveArguments(draft, saved, locale).kind == SaveOutcome::Kind::NoChange) {
        if (saved->remaining > 0)
            return FundingTr::tr("Save %1 %2 · %3 left this period.").arg(amountText, phrase, ui::MoneyText::full(saved->remaining));
        return FundingTr::tr("Save %1 %2 · this period is funded.").arg(amountText, phrase);
    }
    return FundingTr::tr("Save %1 %2, starting %3.").arg(amountText, phrase, ui::DateText::dayWithYear(draft.startDate.date()));
}

QString cadenceLabel(const std::string &cadence)
{
    if (cadence == "weekly")
        return FundingTr::tr("Weekly");
    if (cadence == "annual")
        return FundingTr::tr("Annually");
    return FundingTr::tr("Monthly");
}

QString cadencePhrase(const std::string &cadence)
{
    if (cadence == "weekly")
        return FundingTr::tr("every week");
    if (cadence == "annual")
        return FundingTr::tr("every year");
    return FundingTr::tr("every month");
}

QString styleTitle(const std::string &behavior)
{
    if (behavior == "setAside")
        return FundingTr::tr("Add a fresh amount");
    return FundingTr::tr("Top up to the amount");
}

QString styleDetail(const std::string &behavior)
{
    if (behavior == "setAside")
        return FundingTr::tr("Add it on top of what's saved, each period.");
    return FundingTr::tr("Keep it saved; existing savings count.");
}

std::vector<std::string> cadenceChoices()
{
    return {"weekly", "monthly", "annual"};
}

std::vector<std::string> styleChoices(const SavingsGoal &goal)
{
    // Has to agree with draftOf, which forces "refill" for the same goals; otherwise the draft
    // could hold a style the editor doesn't offer.
    if (rules::followsAccountBalance(goal))
        return {"refill"};
    return {"refill", "setAside"};
}

} // namespace fenlark::savings::funding
