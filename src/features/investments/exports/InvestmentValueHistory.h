/*
 * Holds daily investment values as plain records and names the JSON keys that fill them. The total
 * and each account's history are lists of the same point type, and each record lists its own
 * fields in jsonFields.
 */
#pragma once

#include "backend/records/RecordFields.h"
#include "backend/records/SharedText.h"

#include <vector>

namespace fenlark::investments {

// One day of an investment value: the total's or one account's.
struct InvestmentValuePoint
{
    records::SharedText date; // "yyyy-MM-dd"
    double value = 0;

    bool operator==(const InvestmentValuePoint &) const = default;

    // Being a template delays the look-up of the members through `R` until it is used, when the
    // struct is complete.
    template<class R = InvestmentValuePoint>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("date", &R::date), required("value", &R::value));
    }
};

struct InvestmentAccountHistory
{
    records::Text accountId;
    records::Text name;
    bool observed = false;
    std::vector<InvestmentValuePoint> points;

    bool operator==(const InvestmentAccountHistory &) const = default;

    template<class R = InvestmentAccountHistory>
    static constexpr auto jsonFields()
    {
        using namespace records;
        // A new member needs its own entry here to be part of the JSON, while the defaulted
        // comparison includes it by itself.
        return fieldList(required("accountId", &R::accountId), required("name", &R::name), required("observed", &R::observed),
                         required("points", &R::points));
    }
};

// The daily value of all investment accounts together and of each one.
struct InvestmentValueHistory
{
    std::vector<InvestmentValuePoint> total;
    std::vector<InvestmentAccountHistory> accounts;

    bool operator==(const InvestmentValueHistory &) const = default;

    template<class R = InvestmentValueHistory>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("total", &R::total), required("accounts", &R::accounts));
    }
};

} // namespace fenlark::investments
