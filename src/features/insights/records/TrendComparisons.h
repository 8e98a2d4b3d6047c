/*
 * Holds the trends reply as plain value structs that pair their members with JSON names.
 * TrendComparisons is the root: it owns the windows, and a window owns its range, its two totals
 * and its three lists, so copying the root copies the whole tree. The pairing sits in
 * jsonFields(), where required() goes with plain members and optional() with std::optional ones. A
 * new member needs an entry there too, while the defaulted operator== picks it up by itself.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <vector>

// The reply of "trends:getTrendComparisons": one entry per requested window with its dates,
// totals, chart buckets and per-category and per-merchant amounts. Counts are numbers like
// the amounts; an amount the backend leaves out stays absent, never zero.
namespace fenlark::insights {

struct TrendRange
{
    records::Text startDate;
    records::Text endDate;
    records::Text comparisonStartDate;
    records::Text comparisonEndDate;

    bool operator==(const TrendRange &) const = default;

    // R defaults to the struct itself, so a caller passes no template argument. Being a template,
    // the body is instantiated only once something uses it.
    template<class R = TrendRange>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("startDate", &R::startDate), required("endDate", &R::endDate),
                         required("comparisonStartDate", &R::comparisonStartDate),
                         required("comparisonEndDate", &R::comparisonEndDate));
    }
};

struct TrendTotals
{
    double income = 0;
    double spend = 0;
    double netIncome = 0;
    // A count held as a double: check that it is finite and in range before converting it to an
    // integer, because an out-of-range conversion is undefined.
    double transactionCount = 0;

    // Compares the doubles exactly, with no tolerance, so totals that differ by a fraction of a
    // cent are unequal.
    bool operator==(const TrendTotals &) const = default;

    template<class R = TrendTotals>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("income", &R::income), required("spend", &R::spend), required("netIncome", &R::netIncome),
                         required("transactionCount", &R::transactionCount));
    }
};

// One chart bucket, with the comparison period's bucket at the same position.
struct TrendPoint
{
    records::Text label;
    // From here on a bucket's values may be absent; only the label is required. Under operator==
    // an absent value differs from a present zero, so a point without income is not equal to one
    // with income 0.
    std::optional<records::Text> comparisonLabel;
    std::optional<records::Text> startDate;
    std::optional<records::Text> comparisonStartDate;
    std::optional<double> income;
    std::optional<double> spend;
    std::optional<double> comparisonIncome;
    std::optional<double> comparisonSpend;

    bool operator==(const TrendPoint &) const = default;

    template<class R = TrendPoint>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("label", &R::label), optional("comparisonLabel", &R::comparisonLabel),
                         optional("startDate", &R::startDate), optional("comparisonStartDate", &R::comparisonStartDate),
                         optional("income", &R::income), optional("spend", &R::spend),
                         optional("comparisonIncome", &R::comparisonIncome), optional("comparisonSpend", &R::comparisonSpend));
    }
};

// Identity `categoryId`.
struct TrendCategory
{
    records::Text categoryId;
    records::Text categoryName;
    records::Text type; // "Expense", "Income", as the backend sends it
    double current = 0;
    double comparison = 0;
    std::optional<records::Text> categoryColor;
    std::optional<records::Text> categoryIcon;

    // Returns a reference into this object, so the result must not outlive the category.
    const records::Text &id() const { return categoryId; }
    bool operator==(const TrendCategory &) const = default;

    template<class R = TrendCategory>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("categoryId", &R::categoryId), required("categoryName", &R::categoryName),
                         required("type", &R::type), required("current", &R::current), required("comparison", &R::comparison),
                         optional("categoryColor", &R::categoryColor), optional("categoryIcon", &R::categoryIcon));
    }
};

// Identity `name`.
struct TrendMerchant
{
    records::Text name;
    double current = 0;
    double comparison = 0;
    double currentCount = 0;
    double comparisonCount = 0;

    // The name doubles as the identity, so two entries with the same name in one list cannot be
    // told apart by id().
    const records::Text &id() const { return name; }
    bool operator==(const TrendMerchant &) const = default;

    template<class R = TrendMerchant>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("name", &R::name), required("current", &R::current), required("comparison", &R::comparison),
                         required("currentCount", &R::currentCount), required("comparisonCount", &R::comparisonCount));
    }
};

// Until a reply fills it, the totals are zero and the three lists are empty, which looks the same
// as a window without activity.
struct TrendWindowData
{
    records::Text key; // the window key of the request; readers find a window by it alone
    records::Text bucketSize;
    TrendRange range;
    TrendTotals current;
    TrendTotals comparison;
    std::vector<TrendPoint> points;
    std::vector<TrendCategory> categories;
    std::vector<TrendMerchant> merchants;

    bool operator==(const TrendWindowData &) const = default;

    template<class R = TrendWindowData>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("key", &R::key), required("bucketSize", &R::bucketSize), required("range", &R::range),
                         required("current", &R::current), required("comparison", &R::comparison),
                         required("points", &R::points), required("categories", &R::categories),
                         required("merchants", &R::merchants));
    }
};

struct TrendComparisons
{
    std::vector<TrendWindowData> windows; // in the order the backend sends them

    // Vectors compare element by element, so the same windows in another order count as a
    // different reply.
    bool operator==(const TrendComparisons &) const = default;

    template<class R = TrendComparisons>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("windows", &R::windows));
    }
};

} // namespace fenlark::insights
