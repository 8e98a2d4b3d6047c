#pragma once

#include "backend/facade/BackendArgs.h"
#include "features/savings/exports/SavingsGoal.h"
#include "features/savings/records/FundingTarget.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// A goal's savings plan as the goal form edits it, what saving it sends, and the editor's texts.
namespace fenlark::savings::funding {

struct FundingPlanDraft
{
    bool isEnabled = false;
    QString amountText;
    std::string cadence = "monthly";
    std::string behavior = "refill";
    QDateTime startDate;

    // Exact: "25" differs from "25.00", and two moments of one day differ.
    bool operator==(const FundingPlanDraft &) const = default;
};

FundingPlanDraft defaultDraft(const QDateTime &now);
// The draft of a stored plan (the default without one); a goal following its account's balance
// always refills.
FundingPlanDraft draftOf(const std::optional<FundingTarget> &saved, const SavingsGoal &goal, const QLocale &locale,
                         const QDateTime &now);

struct SaveOutcome
{
    enum class Kind { NoChange, Remove, Save };
    Kind kind = Kind::NoChange;
    backend::BackendArgs target; // for Save: amount, cadence, behavior, startDate

    bool operator==(const SaveOutcome &) const = default;
};

// What "fundingTargets:save" must get for the draft: nothing, a removal or the plan. An amount
// that does not read as more than 0 changes nothing; a plan equal to the stored one in whole
// cents, cadence, style and start day changes nothing.
SaveOutcome saveArguments(const FundingPlanDraft &draft, const std::optional<FundingTarget> &saved, const QLocale &locale);

// The line under the editor; none when there is nothing to say.
std::optional<QString> planSummary(bool goalIsActive, const FundingPlanDraft &draft, const std::optional<FundingTarget> &saved,
                                   const QLocale &locale);

// "Weekly", "Monthly", "Annually"; "every week", ...: any unknown cadence reads as monthly.
QString cadenceLabel(const std::string &cadence);
QString cadencePhrase(const std::string &cadence);
QString styleTitle(const std::string &behavior);
QString styleDetail(const std::string &behavior);
std::vector<std::string> cadenceChoices();
// "refill" then "setAside"; "refill" alone for a goal that follows its account's balance.
std::vector<std::string> styleChoices(const SavingsGoal &goal);

} // namespace fenlark::savings::funding
