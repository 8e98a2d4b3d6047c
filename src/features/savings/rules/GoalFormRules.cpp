/*
 * Fills the goal form from a stored goal, checks whether it may be saved, and builds the argument
 * maps for creating and editing. Both maps share the name, target and colour, but treat blank
 * optional fields differently: creation leaves them out, while an edit sends null. The map
 * builders don't validate, so canSave has to be asked first with the same input and locale.
 */
#include "features/savings/rules/GoalFormRules.h"

#include "features/savings/rules/SavingsRules.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"
#include "ui/controls/AmountFieldLogic.h"

#include <QCoreApplication>

namespace fenlark::savings::goalform {

namespace {

struct GoalFormTr
{
    Q_DECLARE_TR_FUNCTIONS(SavingsGoalForm)
};

std::optional<std::string> trimmedText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed.toStdString();
}

std::optional<std::string> nonEmpty(const std::optional<std::string> &text)
{
    if (!text || text->empty())
        return std::nullopt;
    return text;
}

// Both a missing day and an invalid QDate count as no date, so an empty string is never sent as a
// day.
std::optional<std::string> dayKey(const std::optional<QDate> &day)
{
    if (!day || !day->isValid())
        return std::nullopt;
    return day->toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

// The key is in the map either way. Leaving it out, as setIfGiven does for a new goal, would make
// clearing a field in an edit have no effect.
template<class T>
void setOrNull(backend::BackendArgs &args, const char *key, const std::optional<T> &value)
{
    if (value)
        args.set(key, *value);
    else
        args.setNull(key);
}

void setBasics(backend::BackendArgs &args, const GoalFormInput &input, const QLocale &locale)
{
    // An amount that can't be read goes out as 0 here; canSave is what keeps such input from
    // getting this far.
    args.set("name", input.name.trimmed().toStdString())
        .set("targetAmount", ui::parseAmountInput(input.targetAmountText, locale).value_or(0))
        .set("color", input.color);
}

} // namespace

GoalFormInput inputOf(const SavingsGoal &goal, const QLocale &locale)
{
    GoalFormInput input;
    input.name = QString::fromStdString(goal.name);
    input.description = QString::fromStdString(goal.description.value_or(std::string()));
    // Written in the same locale that canSave and the map builders later parse with; another
    // locale could read the separators differently.
    input.targetAmountText = ui::formatAmountInput(goal.targetAmount, locale);
    input.accountId = goal.accountId;
    if (goal.targetDate) {
        const QDate day = ui::DateText::dayOfKey(*goal.targetDate);
        if (day.isValid())
            input.targetDate = day;
    }
    input.color = goal.color.value_or(std::string(kDefaultColor));
    input.icon = goal.icon;
    return input;
}

bool canSave(const GoalFormInput &input, const QLocale &locale)
{
    const auto amount = ui::parseAmountInput(input.targetAmountText, locale);
    return !input.name.trimmed().isEmpty() && amount && *amount > 0;
}

backend::BackendArgs createArguments(const GoalFormInput &input, const QLocale &locale)
{
    backend::BackendArgs args;
    setBasics(args, input, locale);
    args.setIfGiven("icon", nonEmpty(input.icon))
        .setIfGiven("description", trimmedText(input.description))
        .setIfGiven("accountId", input.accountId)
        .setIfGiven("targetDate", dayKey(input.targetDate));
    // `includeExistingBalance` starts out true, so it must stay inside this condition: a goal
    // without tracking would otherwise send it too.
    if (input.accountId && input.trackAccountBalance)
        args.set("fundingMode", "accountBalance").set("includeExistingBalance", input.includeExistingBalance);
    return args;
}

backend::BackendArgs updateArguments(const std::string &goalId, const GoalFormInput &input, const QLocale &locale)
{
    backend::BackendArgs args;
    args.set("goalId", goalId);
    setBasics(args, input, locale);
    setOrNull(args, "icon", nonEmpty(input.icon));
    setOrNull(args, "description", trimmedText(input.description));
    setOrNull(args, "accountId", input.accountId);
    setOrNull(args, "targetDate", dayKey(input.targetDate));
    return args;
}

QString progressText(const SavingsGoal &goal)
{
    // `percentComplete` is already on a 0 to 100 scale, so it is rounded without multiplying; the
    // last % in the pattern is a literal sign.
    return GoalFormTr::tr("%1 saved · %2%").arg(ui::MoneyText::full(goal.currentAmount)).arg(rules::roundedPercent(goal.percentComplete));
}

} // namespace fenlark::savings::goalform
