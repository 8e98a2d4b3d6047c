#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// What the contribution forms decide: the signed amount a direction and typed text give, the
// goal card's progress and the preview of the goal after the contribution.
namespace fenlark::savings::contribution {

namespace kinds {
Q_NAMESPACE
QML_NAMED_ELEMENT(ContributionDirection)

// The direction travels only as the amount's sign.
enum class Direction { Deposit, Withdrawal };
Q_ENUM_NS(Direction)
} // namespace kinds

using kinds::Direction;

// The typed amount when it reads as more than 0, negated for a withdrawal; none otherwise.
std::optional<double> signedAmount(const QString &amountText, const QLocale &locale, Direction direction);

// "Adds funds to this savings goal." / "Removes funds from this savings goal."
QString directionCaption(Direction direction);

struct Progress
{
    double fraction = 0; // unclamped: the bar holds it to 0…1
    QString percentText; // "25.0%", held to 0…100
    bool operator==(const Progress &) const = default;
};

// Saved over target (0 without a positive target).
Progress progress(double saved, double target);

struct Preview
{
    QString amountText;
    Progress progress;
    bool reachesGoal = false;
    bool operator==(const Preview &) const = default;
};

Preview preview(double saved, double target, double signedAmount);

} // namespace fenlark::savings::contribution
