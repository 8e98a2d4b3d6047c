#pragma once

#include "backend/records/RecordFields.h"

#include <string>
#include <vector>

// The reply of "insights:getCashFlowIntel": the current month's checking balance, what is safe to
// spend, the runway of daily balances with the expected items on it, and the kept history.
namespace fenlark::insights {

struct CashFlowRunwayPoint
{
    records::Text date; // "yyyy-MM-dd"
    double balance = 0;
    bool projected = false; // a projection rather than a booked balance

    bool operator==(const CashFlowRunwayPoint &) const = default;

    static constexpr auto jsonFields()
    {
        using R = CashFlowRunwayPoint;
        using namespace records;
        return fieldList(required("date", &R::date), required("balance", &R::balance),
                         required("projected", &R::projected));
    }
};

// An expected inflow or bill on the runway; identity `name`-`date`.
struct CashFlowRunwayMarker
{
    records::Text date;
    records::Text name;
    double amount = 0;
    records::Text direction; // "inflow"; any other text is money going out
    bool overdue = false;

    std::string id() const { return std::string(name.view()) + '-' + std::string(date.view()); }
    bool operator==(const CashFlowRunwayMarker &) const = default;

    static constexpr auto jsonFields()
    {
        using R = CashFlowRunwayMarker;
        using namespace records;
        return fieldList(required("date", &R::date), required("name", &R::name), required("amount", &R::amount),
                         required("direction", &R::direction), required("overdue", &R::overdue));
    }
};

struct CashFlowKeptMonth
{
    records::Text month; // "yyyy-MM"
    double income = 0;
    double spend = 0;
    double kept = 0;

    bool operator==(const CashFlowKeptMonth &) const = default;

    static constexpr auto jsonFields()
    {
        using R = CashFlowKeptMonth;
        using namespace records;
        return fieldList(required("month", &R::month), required("income", &R::income), required("spend", &R::spend),
                         required("kept", &R::kept));
    }
};

struct CashFlowIntel
{
    records::Text month; // "yyyy-MM"
    records::Text today; // "yyyy-MM-dd"
    double daysInMonth = 0; // a JSON number: check it before making it a day
    double checkingBalance = 0;
    double inSoFar = 0;
    double outSoFar = 0;
    double keptSoFar = 0;
    double expectedIn = 0;
    double expectedBills = 0;
    double projectedEnd = 0;
    double safeToSpend = 0;
    std::vector<CashFlowRunwayPoint> points;
    std::vector<CashFlowRunwayMarker> markers;
    std::vector<CashFlowKeptMonth> keptHistory;

    bool operator==(const CashFlowIntel &) const = default;

    static constexpr auto jsonFields()
    {
        using R = CashFlowIntel;
        using namespace records;
        return fieldList(required("month", &R::month), required("today", &R::today),
                         required("daysInMonth", &R::daysInMonth), required("checkingBalance", &R::checkingBalance),
                         required("inSoFar", &R::inSoFar), required("outSoFar", &R::outSoFar),
                         required("keptSoFar", &R::keptSoFar), required("expectedIn", &R::expectedIn),
                         required("expectedBills", &R::expectedBills), required("projectedEnd", &R::projectedEnd),
                         required("safeToSpend", &R::safeToSpend), required("points", &R::points),
                         required("markers", &R::markers), required("keptHistory", &R::keptHistory));
    }
};

} // namespace fenlark::insights
