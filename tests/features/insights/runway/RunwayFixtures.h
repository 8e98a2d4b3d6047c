/*
 * Builds the runway and recurring records that the tests of this folder feed to the models. The
 * small helpers fill one record each, and crossingIntel and upcomingPage put them together into a
 * month and a list whose days and names agree. Each call returns a fresh value, so a test can
 * alter its copy without touching another test. Several tests rely on exact figures, positions and
 * order in here, so a changed amount or a moved item has to be followed into their expectations.
 */
#pragma once

#include "backend/records/RecurringSeriesItem.h"
#include "backend/records/UpcomingRecurringPage.h"
#include "features/insights/records/CashFlowDashboards.h"

#include <QString>

#include <string>
#include <vector>

namespace fenlark::insights::testing {

inline CashFlowRunwayPoint runwayPoint(const std::string &date, double balance, bool projected)
{
    CashFlowRunwayPoint p;
    p.date = date;
    p.balance = balance;
    p.projected = projected;
    return p;
}

// The amount is positive both ways; the direction tells money in from money out.
inline CashFlowRunwayMarker runwayMarker(const std::string &date, const std::string &name, double amount,
                                         const std::string &direction)
{
    CashFlowRunwayMarker m;
    m.date = date;
    m.name = name;
    m.amount = amount;
    m.direction = direction;
    return m;
}

// June 2025 on the 12th: a thin balance that rent takes below zero before payday lifts it.
inline CashFlowIntel crossingIntel()
{
    CashFlowIntel intel;
    intel.month = "2025-06";
    intel.today = "2025-06-12";
    intel.daysInMonth = 30;
    intel.checkingBalance = 640.25;
    intel.safeToSpend = 412.5;
    // Set on its own, not taken from the points, whose last balance is 1250.75; a test can tell
    // which of the two a text shows.
    intel.projectedEnd = 1180.4;
    // The twelfth value equals checkingBalance, so the line and the figure agree on today.
    const double booked[] = {1850, 1720, 1690, 1410, 1380, 1260, 1195, 1120, 980, 870, 760, 640.25};
    for (int d = 1; d <= 12; ++d)
        intel.points.push_back(runwayPoint(QStringLiteral("2025-06-%1").arg(d, 2, 10, QLatin1Char('0')).toStdString(),
                                           booked[d - 1], false));
    for (int d = 13; d <= 30; ++d) {
        // Falls by 28 a day, and each step below stays in force to the month's end. June 19 is the
        // lowest at 640.25 - 196 - 1200 = -755.75, and June 20 jumps to 1616.25.
        double balance = 640.25 - 28 * (d - 12);
        if (d >= 15)
            balance -= 1200; // rent
        if (d >= 20)
            balance += 2400; // payday
        if (d >= 26)
            balance -= 85.5; // phone
        intel.points.push_back(runwayPoint(QStringLiteral("2025-06-%1").arg(d).toStdString(), balance, true));
    }
    intel.markers = {runwayMarker("2025-06-15", "Rent", 1200, "outflow"),
                     runwayMarker("2025-06-20", "Payroll", 2400, "inflow"),
                     runwayMarker("2025-06-26", "Phone", 85.5, "outflow"),
                     runwayMarker("2025-07-01", "Gym", 40, "outflow")};
    return intel;
}

inline records::UpcomingRecurringItem upcomingItem(const std::string &series, const std::string &name, double amount,
                                                     const std::string &direction, const std::string &due)
{
    records::UpcomingRecurringItem item;
    item.seriesId = series;
    item.displayName = name;
    item.kind = direction == "inflow" ? "paycheck" : "bill";
    item.direction = direction;
    item.amount = amount;
    item.dueDate = due;
    item.cadenceLabel = "Monthly";
    item.accountName = std::string("Checking");
    return item;
}

// The first `count` of six items due within two weeks: a missed bill, a likely refund among them.
inline records::UpcomingRecurringPage upcomingPage(std::size_t count)
{
    std::vector<records::UpcomingRecurringItem> all = {
        upcomingItem("s-rent", "Rent", 1200, "outflow", "2025-06-15"),
        upcomingItem("s-pay", "Payroll", 2400, "inflow", "2025-06-20"),
        upcomingItem("s-refund", "Grocer cashback", 45.5, "inflow", "2025-06-21"),
        upcomingItem("s-gym", "Gym", 40, "outflow", "2025-06-22"),
        upcomingItem("s-phone", "Phone", 85.5, "outflow", "2025-06-26"),
        upcomingItem("s-water", "Water", 32.1, "outflow", "2025-06-10"),
    };
    // Water, due June 10 and so before the fixture's today, is last in the list: a page of fewer
    // than six items has no overdue one.
    all[5].overdue = true;
    all[3].cadenceLabel = "";
    all[3].accountName.reset();
    records::UpcomingRecurringPage page;
    // A count above six gives all six; 3 gives Rent, Payroll and Grocer cashback.
    page.items.assign(all.begin(), all.begin() + std::ptrdiff_t(std::min(count, all.size())));
    return page;
}

inline records::RecurringSeriesItem likelyRefundSeries(const std::string &id, const std::string &direction,
                                           std::optional<std::string> category)
{
    records::RecurringSeriesItem s;
    s.id = id;
    s.direction = direction;
    if (category)
        s.categoryName = *category;
    return s;
}

} // namespace fenlark::insights::testing
