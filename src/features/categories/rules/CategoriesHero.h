#pragma once

#include "features/categories/rules/CategoryGroups.h"
#include "ui/page/PageTone.h"
#include "ui/page/SectionValue.h"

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
    // The month's spending on the system's Uncategorized category, which the page lists no line
    // for and so leaves out of `spent`.
    double uncategorized = 0;

    static HeroInputs fromGroups(const std::vector<CategoryGroup> &expenseGroups, bool hasPersonalBudgets, double monthFraction);
};

// The hero's texts, its pace bar and its counts: the hero section's values.
struct HeroView
{
    Q_GADGET
    QML_ANONYMOUS
    // -1 without a tick.
    Q_PROPERTY(double today READ todayOrNone)

    FENLARK_VALUE(QString, spentLabel); // "Categorized spend" while uncategorized spending is left out
    FENLARK_VALUE(QString, spentText);
    FENLARK_VALUE(QString, budgetText); // "Not set" without a budget
    FENLARK_VALUE(bool, hasBudget);
    FENLARK_VALUE(double, paceFraction);
    FENLARK_VALUE(fenlark::ui::tone::PageTone, paceTone);
    std::optional<double> today; // the today tick
    // The amount left (or over) is drawn in bold between the words before and after it.
    FENLARK_VALUE(QString, leftLead); // the words before the amount; none in English
    FENLARK_VALUE(QString, leftAmount); // empty without a budget
    FENLARK_VALUE(bool, isOver);
    FENLARK_VALUE(QString, leftText); // " over", " left", or "No budget set"
    FENLARK_VALUE(QString, countText); // "3 categories"
    // The count over budget is drawn in red between the words before and after it.
    FENLARK_VALUE(QString, overLead); // none in English
    FENLARK_VALUE(QString, overCountText); // "1", empty when nothing is over
    FENLARK_VALUE(QString, overTail); // " over"
    FENLARK_VALUE(QString, onTrackText); // " · 67% on track", or empty
    FENLARK_VALUE(bool, hasScopeTotals);
    FENLARK_VALUE(QString, jointSpentText);
    FENLARK_VALUE(QString, jointBudgetText);
    FENLARK_VALUE(QString, personalSpentText);
    FENLARK_VALUE(QString, personalBudgetText);
    FENLARK_VALUE(QString, paceAccessibilityValue);

    double todayOrNone() const { return today.value_or(-1); }
    bool operator==(const HeroView &) const = default;
};

HeroView heroView(const HeroInputs &inputs);

// The share of the date's month gone, the day itself counted: 0 to 1.
double monthElapsedFraction(const QDate &date);

} // namespace fenlark::categories
