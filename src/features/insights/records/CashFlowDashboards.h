/*
 * Describes two JSON replies, the dashboards of the requested ranges and the month in progress, as
 * plain structs. Each struct's jsonFields() pairs JSON names with member pointers, and structs
 * nest through their members, so CashFlowDashboardsResponse and CashFlowIntel are the two roots.
 * What the backend may leave out is a std::optional listed with optional(); the rest is listed
 * with required(). Totals, differences and projections are held as sent: nothing here computes
 * them or checks them against each other.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The reply of "analytics:getCashFlowDashboards": one dashboard per requested range, each
// found by the `preset` text of its request.
namespace fenlark::insights {

// The requested span, the span it is compared with and the size of its buckets. Dates stay text,
// and their order is not checked here.
struct CashFlowRangeInfo
{
    records::Text startDate;
    records::Text endDate;
    records::Text comparisonStartDate;
    records::Text comparisonEndDate;
    records::Text bucketSize; // "day", "week"; anything else reads as a month

    // R stands for the struct itself. As a template the list is instantiated only on use, when the
    // struct is complete. The other records follow the same pattern.
    template<class R = CashFlowRangeInfo>
    static constexpr auto jsonFields()
    {
        using namespace records;
        // The quoted names are the reply's keys: a member can be renamed freely, but changing a
        // quoted name changes what is decoded.
        return fieldList(required("startDate", &R::startDate), required("endDate", &R::endDate),
                         required("comparisonStartDate", &R::comparisonStartDate),
                         required("comparisonEndDate", &R::comparisonEndDate), required("bucketSize", &R::bucketSize));
    }
};

// A dashboard holds two of these, one for the range and one for its comparison span, so both sides
// have the same fields.
struct CashFlowTotals
{
    double income = 0;
    double spend = 0;
    // Arrives as a field of its own and is not worked out from income and spend.
    double netIncome = 0;
    std::int64_t transactionCount = 0; // a whole count: a fraction fails the reply

    template<class R = CashFlowTotals>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("income", &R::income), required("spend", &R::spend), required("netIncome", &R::netIncome),
                         required("transactionCount", &R::transactionCount));
    }
};

// The change of each total, as an amount and as a percentage. Both forms are sent, so neither is
// derived here from the summary and the comparison.
struct CashFlowDeltas
{
    double income = 0;
    double spend = 0;
    double netIncome = 0;
    double incomePercent = 0;
    double spendPercent = 0;
    double netIncomePercent = 0;

    template<class R = CashFlowDeltas>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("income", &R::income), required("spend", &R::spend), required("netIncome", &R::netIncome),
                         required("incomePercent", &R::incomePercent), required("spendPercent", &R::spendPercent),
                         required("netIncomePercent", &R::netIncomePercent));
    }
};

// One category's share of spending; the slice gathering the rest has `isOther`.
struct CashFlowCategorySlice
{
    // When this is missing id() falls back to the name, so two slices without an id but with the
    // same name share one identity.
    std::optional<records::Text> categoryId;
    records::Text categoryName;
    // Colour and icon may both be missing, so test them before use.
    std::optional<records::Text> categoryColor;
    std::optional<records::Text> categoryIcon;
    double amount = 0;
    bool isOther = false;

    // "other" for the gathering slice, else the category id, else the name.
    std::string_view id() const
    {
        // Tested first, so the gathering slice is "other" even if it carries a category id.
        if (isOther)
            return "other";
        // With id "c1" and name "Food" this gives "c1"; without the id, "Food". The test is for
        // presence, so an id that is present but empty is returned as it is. The result is a view,
        // not a copy: use it only while the slice is alive and unchanged.
        return categoryId ? categoryId->view() : categoryName.view();
    }
    // Compares all fields, not id(), so a slice whose amount moved is unequal although its
    // identity is the same.
    bool operator==(const CashFlowCategorySlice &) const = default;

    template<class R = CashFlowCategorySlice>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(optional("categoryId", &R::categoryId), required("categoryName", &R::categoryName),
                         optional("categoryColor", &R::categoryColor), optional("categoryIcon", &R::categoryIcon),
                         required("amount", &R::amount), required("isOther", &R::isOther));
    }
};

// One period of the range; identity `key`.
struct CashFlowBucket
{
    records::Text key;
    records::Text label;
    records::Text startDate;
    records::Text endDate;
    double income = 0;
    double spend = 0;
    double netIncome = 0;
    // The same slice type as the dashboard's spendCategories, so id() works alike in both.
    std::vector<CashFlowCategorySlice> categoryBreakdown;

    // A reference to the member, valid only as long as the bucket is.
    const records::Text &id() const { return key; }
    bool operator==(const CashFlowBucket &) const = default;

    template<class R = CashFlowBucket>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("key", &R::key), required("label", &R::label), required("startDate", &R::startDate),
                         required("endDate", &R::endDate), required("income", &R::income), required("spend", &R::spend),
                         required("netIncome", &R::netIncome), required("categoryBreakdown", &R::categoryBreakdown));
    }
};

// The open period as it stands and as it is projected to end.
struct CashFlowProjection
{
    // Text, not a pointer to a bucket, so nothing here ensures that a bucket with this key is in
    // the reply.
    records::Text bucketKey;
    records::Text periodLabel;
    records::Text periodEndLabel;
    double actualIncome = 0;
    double actualSpend = 0;
    double actualNetIncome = 0;
    // The projected figures are for the period at its end, not for what is left of it: actualSpend
    // 300 with projectedSpend 450 leaves 150 still expected.
    double projectedIncome = 0;
    double projectedSpend = 0;
    double projectedNetIncome = 0;

    template<class R = CashFlowProjection>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("bucketKey", &R::bucketKey), required("periodLabel", &R::periodLabel),
                         required("periodEndLabel", &R::periodEndLabel), required("actualIncome", &R::actualIncome),
                         required("actualSpend", &R::actualSpend), required("actualNetIncome", &R::actualNetIncome),
                         required("projectedIncome", &R::projectedIncome), required("projectedSpend", &R::projectedSpend),
                         required("projectedNetIncome", &R::projectedNetIncome));
    }
};

// One range's whole answer. It has no operator==, nor do its range, totals, deltas and projection,
// so two dashboards cannot be compared with ==; slices and buckets can.
struct CashFlowDashboard
{
    records::Text preset; // the request's preset text
    CashFlowRangeInfo range;
    CashFlowTotals summary;
    CashFlowTotals comparison;
    CashFlowDeltas deltas;
    std::vector<CashFlowCategorySlice> spendCategories;
    std::vector<CashFlowBucket> buckets;
    // Test this before reading it: a projection full of zeros is a present value, not a missing
    // one.
    std::optional<CashFlowProjection> projection;
    std::optional<bool> historyPending; // absent reads as false

    template<class R = CashFlowDashboard>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("preset", &R::preset), required("range", &R::range), required("summary", &R::summary),
                         required("comparison", &R::comparison), required("deltas", &R::deltas),
                         required("spendCategories", &R::spendCategories), required("buckets", &R::buckets),
                         optional("projection", &R::projection), optional("historyPending", &R::historyPending));
    }
};

// Nothing here makes sure that each request got a dashboard or that presets are unique, so a
// lookup by preset must cope with finding none.
struct CashFlowDashboardsResponse
{
    std::vector<CashFlowDashboard> dashboards; // in reply order

    template<class R = CashFlowDashboardsResponse>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("dashboards", &R::dashboards));
    }
};

// The reply of "insights:getCashFlowIntel": the month in progress as the checking accounts see
// it, with the daily balance line, the expected items on it and the months kept before.
struct CashFlowRunwayPoint
{
    records::Text date;
    double balance = 0;
    bool projected = false; // a projection, not a booked balance

    // Includes `projected`, so a day that turns from projected to booked at the same balance still
    // compares unequal.
    bool operator==(const CashFlowRunwayPoint &) const = default;

    template<class R = CashFlowRunwayPoint>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("date", &R::date), required("balance", &R::balance), required("projected", &R::projected));
    }
};

// One expected item on the balance line. Its id() turns "Rent" on "2024-05-01" into
// "Rent-2024-05-01", so an item that moves to another day gets a new id.
struct CashFlowRunwayMarker
{
    records::Text date;
    records::Text name;
    double amount = 0;
    records::Text direction; // "inflow"; anything else is money going out
    bool overdue = false;

    // The name and the day: two markers of one name on one day are one.
    std::string id() const { return std::string(name.view()) + "-" + std::string(date.view()); }
    // Amount, direction and overdue count here but not in id(), so a marker can change and keep
    // its id.
    bool operator==(const CashFlowRunwayMarker &) const = default;

    template<class R = CashFlowRunwayMarker>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("date", &R::date), required("name", &R::name), required("amount", &R::amount),
                         required("direction", &R::direction), required("overdue", &R::overdue));
    }
};

// `kept` is sent beside income and spend, not worked out from them.
struct CashFlowKeptMonth
{
    records::Text month;
    double income = 0;
    double spend = 0;
    double kept = 0;

    bool operator==(const CashFlowKeptMonth &) const = default;

    template<class R = CashFlowKeptMonth>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("month", &R::month), required("income", &R::income), required("spend", &R::spend),
                         required("kept", &R::kept));
    }
};

struct CashFlowIntel
{
    records::Text month;
    // Belongs to the reply, so a reply that is held on to keeps its own day and does not follow
    // the device's date.
    records::Text today;
    // A double although it counts days, so convert it before using it as an index or a loop bound.
    double daysInMonth = 0; // 28 to 31, sent as a plain number
    double checkingBalance = 0;
    double inSoFar = 0;
    double outSoFar = 0;
    double keptSoFar = 0;
    double expectedIn = 0;
    double expectedBills = 0;
    double projectedEnd = 0;
    double safeToSpend = 0;
    std::vector<CashFlowRunwayPoint> points;
    // Markers hold no reference to a point; the two lists share only their date texts.
    std::vector<CashFlowRunwayMarker> markers;
    std::vector<CashFlowKeptMonth> keptHistory;

    // Lists compare element by element in order, so the same points in another order make two
    // replies unequal.
    bool operator==(const CashFlowIntel &) const = default;

    template<class R = CashFlowIntel>
    static constexpr auto jsonFields()
    {
        using namespace records;
        // A new member needs an entry here as well as its declaration, since the list is written
        // by hand.
        return fieldList(required("month", &R::month), required("today", &R::today), required("daysInMonth", &R::daysInMonth),
                         required("checkingBalance", &R::checkingBalance), required("inSoFar", &R::inSoFar),
                         required("outSoFar", &R::outSoFar), required("keptSoFar", &R::keptSoFar),
                         required("expectedIn", &R::expectedIn), required("expectedBills", &R::expectedBills),
                         required("projectedEnd", &R::projectedEnd), required("safeToSpend", &R::safeToSpend),
                         required("points", &R::points), required("markers", &R::markers),
                         required("keptHistory", &R::keptHistory));
    }
};

} // namespace fenlark::insights
