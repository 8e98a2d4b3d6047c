#pragma once

#include "backend/facade/BackendArgs.h"
#include "features/savings/exports/SavingsGoal.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>
#include <string>

// What the goal form checks and sends: whether it may save, and the argument maps of a new goal
// and of an edit.
namespace fenlark::savings::goalform {

constexpr const char *kDefaultColor = "#3b82f6";

struct GoalFormInput
{
    QString name;
    QString description;
    QString targetAmountText;
    std::optional<std::string> accountId;
    std::optional<QDate> targetDate;
    std::string color = kDefaultColor;
    std::optional<std::string> icon;
    bool trackAccountBalance = false;
    bool includeExistingBalance = true;

    bool operator==(const GoalFormInput &) const = default;
};

// The form's fields as a stored goal fills them; an unreadable target day leaves none.
GoalFormInput inputOf(const SavingsGoal &goal, const QLocale &locale);

// A name that is more than white space and an amount that reads as more than 0.
bool canSave(const GoalFormInput &input, const QLocale &locale);

// A new goal's map: name, target and colour always; the rest only when given. Tracking the
// balance is sent only with an account.
backend::BackendArgs createArguments(const GoalFormInput &input, const QLocale &locale);
// An edit's map: a cleared description, account, date or icon travels as null, since the backend
// keeps what a map leaves out. The tracking mode is chosen at creation only.
backend::BackendArgs updateArguments(const std::string &goalId, const GoalFormInput &input, const QLocale &locale);

// "$250.00 saved · 25%" under an existing goal's amount.
QString progressText(const SavingsGoal &goal);

} // namespace fenlark::savings::goalform
