#pragma once

#include "ui/page/PageTone.h"
#include "ui/page/SectionObject.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::debt {

namespace debtverdictaction {
Q_NAMESPACE
QML_NAMED_ELEMENT(DebtVerdictAction)

// What closes the verdict row: nothing, a badge that the current plan is kept or is the
// recommended one, or the button that adopts the recommendation.
enum class DebtVerdictAction { None, KeepingBadge, CurrentBadge, UseButton };
Q_ENUM_NS(DebtVerdictAction)
} // namespace debtverdictaction

using debtverdictaction::DebtVerdictAction;

struct DebtHeroValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, totalText);
    FENLARK_VALUE(QString, activeText);
    FENLARK_VALUE(QString, minimumText);
    FENLARK_VALUE(QString, aprText);
    FENLARK_VALUE(QString, aprAccessibleName);
    // The rule and what is under it, only with an active debt.
    FENLARK_VALUE(bool, showsBottom);
    FENLARK_VALUE(bool, showsWarning);
    FENLARK_VALUE(QString, warningDetail);
    FENLARK_VALUE(bool, showsFix);
    // No status icon while the date is worked out; else positive (debt-free) or warning.
    FENLARK_VALUE(bool, statusPending);
    FENLARK_VALUE(bool, statusPositive);
    FENLARK_VALUE(QString, statusText);
    FENLARK_VALUE(QString, inputsText);
    bool operator==(const DebtHeroValues &) const = default;
};

struct DebtMethodColumnValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, name);
    FENLARK_VALUE(QString, tagline);
    FENLARK_VALUE(QString, interestText);
    FENLARK_VALUE(QString, durationText);
    FENLARK_VALUE(bool, isRecommended);
    bool operator==(const DebtMethodColumnValues &) const = default;
};

struct DebtVerdictValues
{
    Q_GADGET
    QML_ANONYMOUS
    // Without a comparison the section shows its loading row.
    FENLARK_VALUE(bool, hasComparison);
    FENLARK_VALUE(QString, headline);
    FENLARK_VALUE(bool, headlinePositive);
    FENLARK_VALUE(bool, isEstimate);
    FENLARK_VALUE(fenlark::debt::DebtMethodColumnValues, avalanche);
    FENLARK_VALUE(fenlark::debt::DebtMethodColumnValues, snowball);
    // The hint while estimating, else the reason.
    FENLARK_VALUE(QString, sentence);
    FENLARK_VALUE(fenlark::debt::DebtVerdictAction, action);
    FENLARK_VALUE(QString, buttonText);
    FENLARK_VALUE(bool, buttonEnabled);
    bool operator==(const DebtVerdictValues &) const = default;
};

struct DebtPlanSectionValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, title);
    FENLARK_VALUE(QString, status);
    FENLARK_VALUE(bool, statusWarns);
    FENLARK_VALUE(QString, settingsSummary);
    FENLARK_VALUE(QString, settingsAccessibleName);
    bool operator==(const DebtPlanSectionValues &) const = default;
};

struct DebtTimelineValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(bool, shown);
    FENLARK_VALUE(bool, isEstimate);
    FENLARK_VALUE(QString, header);
    FENLARK_VALUE(QString, toZeroText);
    FENLARK_VALUE(QString, headline);
    FENLARK_VALUE(bool, showsNudge);
    FENLARK_VALUE(QString, nudgeText);
    bool operator==(const DebtTimelineValues &) const = default;
};

struct DebtActionsValues
{
    Q_GADGET
    QML_ANONYMOUS
    // The section with its rows, or its loading row while the actions are on their way.
    FENLARK_VALUE(bool, shown);
    FENLARK_VALUE(bool, loading);
    bool operator==(const DebtActionsValues &) const = default;
};

// Total debt, the three averages and the placeholder warning or the payoff lines.
FENLARK_SECTION(DebtHeroSection, fenlark::debt::DebtHeroValues)
// Avalanche against snowball, the headline and what closes the row.
FENLARK_SECTION(DebtVerdictSection, fenlark::debt::DebtVerdictValues)
// The plan settings row and the header of the debts in payoff order.
FENLARK_SECTION(DebtPlanSection, fenlark::debt::DebtPlanSectionValues)
// The payoff timeline's texts; its chart is a model of its own.
FENLARK_SECTION(DebtTimelineSection, fenlark::debt::DebtTimelineValues)
FENLARK_SECTION(DebtActionsSection, fenlark::debt::DebtActionsValues)

} // namespace fenlark::debt
