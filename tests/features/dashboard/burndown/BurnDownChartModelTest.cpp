/*
 * Feeds month figures into the chart model through its setters and reads the texts, flags and
 * point lists back from values(). One test has a month over budget and one has no budget set,
 * while the last checks a flag that separate models share. Money in the accessibility text is
 * formatted with MoneyText, so those expectations follow its format.
 */
#include "features/dashboard/burndown/page/BurnDownChartModel.h"

#include "ui/MoneyText.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QVariantMap>

using fenlark::dashboard::BurnDownChartModel;

namespace {

QString money(double amount)
{
    return fenlark::ui::MoneyText::full(amount);
}

} // namespace

TEST(BurnDownChartModel, TextsOfAMonthOverBudget)
{
    BurnDownChartModel model;
    model.setMonthKey(QStringLiteral("2026-03"));
    model.setDaysInMonth(31);
    model.setDay(21);
    model.setWidth(310);
    model.setBudget(2000);
    QVariantList points;
    // Ten days at 100 reach 1000 and eleven more at 150 reach 2650, which is 650 over the budget.
    // Day 16 stands at 1900 and day 17 at 2050, hence the crossing on Mar 17.
    for (int d = 1; d <= 21; ++d)
        points.append(QPointF(d, d <= 10 ? 100.0 * d : 1000 + 150.0 * (d - 10)));
    model.setPoints(points);

    EXPECT_TRUE(model.values().overBudget);
    EXPECT_EQ(model.values().startLabel, QStringLiteral("Mar 1"));
    EXPECT_EQ(model.values().endLabel, QStringLiteral("Mar 31"));
    EXPECT_EQ(model.values().crossingLabel, QStringLiteral("crossed budget \u00B7 Mar 17"));
    EXPECT_EQ(model.values().overText, QStringLiteral("$650 over"));
    EXPECT_EQ(model.values().budgetLegend, QStringLiteral("Budget $2,000"));
    EXPECT_EQ(model.values().accessibilityLabel,
              QStringLiteral("Cumulative spend ") + money(2650) + QStringLiteral(" against ") + money(2000)
                  + QStringLiteral(" budget"));
    EXPECT_DOUBLE_EQ(model.values().todayLabelX, 310 * (20.0 / 30));
    EXPECT_EQ(model.values().pacePoints, (QList<QPointF>{QPointF(1, 0), QPointF(31, 2000)}));
}

TEST(BurnDownChartModel, PointsFromMapsAndNoBudget)
{
    BurnDownChartModel model;
    QSignalSpy geometry(&model, &BurnDownChartModel::changed);
    // Maps are read by their day and amount keys; the string is dropped without spoiling the
    // points before it.
    model.setPoints({QVariantMap{{QStringLiteral("day"), 1}, {QStringLiteral("amount"), 12.5}},
                     QVariantMap{{QStringLiteral("day"), 2}, {QStringLiteral("amount"), 40.25}},
                     QStringLiteral("not a point")});
    EXPECT_EQ(model.values().linePoints, (QList<QPointF>{QPointF(1, 12.5), QPointF(2, 40.25)}));
    EXPECT_EQ(geometry.count(), 1);
    EXPECT_FALSE(model.values().hasBudget);
    EXPECT_FALSE(model.values().overBudget);
    EXPECT_EQ(model.values().accessibilityLabel,
              QStringLiteral("Cumulative spend ") + money(40.25) + QStringLiteral(" this month"));
}

TEST(BurnDownChartModel, RevealPlaysOncePerProcess)
{
    // The flag outlives any one model, so the first expectation needs a process in which nothing
    // has marked the reveal yet.
    BurnDownChartModel first;
    BurnDownChartModel second;
    EXPECT_FALSE(first.revealPlayed());
    first.markRevealPlayed();
    EXPECT_TRUE(second.revealPlayed());
}
