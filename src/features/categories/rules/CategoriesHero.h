#pragma once

#include "features/categories/rules/CategoryGroups.h"
#include "ui/page/PageTone.h"

#include <QDate>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace fenlark::categories {

// The household's and the member's own totals, when the month keeps personal budgets.
struct ScopeTotals
{
    double jointSpent = 0;
    double jointBudget = 0;
    double personalSpent = 0;
    double personalBudget = 0;
};

// What the hero is made from: the expense lines the page shows and the share of the month gone.
struct HeroInputs
{
    double spent = 0;
    double budget = 0;
    int categoryCount = 0;
    int overCount = 0;
    double monthFraction = 0;
    std::optional<ScopeTotals> scopeTotals;

    static HeroInputs fromGroups(const std::vector<CategoryGroup> &expenseGroups, bool hasPersonalBudgets, double monthFraction);
};

// The hero's texts, its pace bar and its counts: the hero section's values.
struct HeroView
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString spentText MEMBER spentText)
    Q_PROPERTY(QString budgetText MEMBER budgetText)
    Q_PROPERTY(bool hasBudget MEMBER hasBudget)
    Q_PROPERTY(double paceFraction MEMBER paceFraction)
    Q_PROPERTY(fenlark::ui::tone::PageTone paceTone MEMBER paceTone)
    // -1 without a tick.
    Q_PROPERTY(double today READ todayOrNone)
    Q_PROPERTY(QString leftAmount MEMBER leftAmount)
    Q_PROPERTY(bool isOver MEMBER isOver)
    Q_PROPERTY(QString leftText MEMBER leftText)
    Q_PROPERTY(QString countText MEMBER countText)
    Q_PROPERTY(QString overCountText MEMBER overCountText)
    Q_PROPERTY(QString onTrackText MEMBER onTrackText)
    Q_PROPERTY(bool hasScopeTotals MEMBER hasScopeTotals)
    Q_PROPERTY(QString jointSpentText MEMBER jointSpentText)
    Q_PROPERTY(QString jointBudgetText MEMBER jointBudgetText)
    Q_PROPERTY(QString personalSpentText MEMBER personalSpentText)
    Q_PROPERTY(QString personalBudgetText MEMBER personalBudgetText)
    Q_PROPERTY(QString paceAccessibilityValue MEMBER paceAccessibilityValue)

public:
    QString spentText;
    QString budgetText; // "Not set" without a budget
    bool hasBudget = false;
    double paceFraction = 0;
    ui::PageTone paceTone = ui::PageTone::Muted;
    std::optional<double> today; // the today tick
    QString leftAmount; // empty without a budget
    bool isOver = false;
    QString leftText; // " over", " left", or "No budget set"
    QString countText; // "3 categories"
    QString overCountText; // "1", empty when nothing is over
    QString onTrackText; // " · 67% on track", or empty
    bool hasScopeTotals = false;
    QString jointSpentText, jointBudgetText, personalSpentText, personalBudgetText;
    QString paceAccessibilityValue;

    double todayOrNone() const { return today.value_or(-1); }
    bool operator==(const HeroView &) const = default;
};

HeroView heroView(const HeroInputs &inputs);

// The share of the date's month gone, the day itself counted: 0 to 1.
double monthElapsedFraction(const QDate &date);

} // namespace fenlark::categories
