#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>
#include <vector>

namespace fenlark::inbox {

// The month's second look as "review:getSecondLook" works it out from the month's rows: the
// income series booked as refunds, then every large unbudgeted charge, the largest first. The
// page leaves out what the member kept and shows three charges.
struct SecondLookList
{
    struct Series
    {
        records::Text seriesId;
        records::Text name;
        double amount = 0; // never negative
        records::Text lastSeenDate;
        records::Text cadenceLabel;
        std::int64_t refundCount = 0;

        bool operator==(const Series &) const = default;

        template<class R = Series>
        static constexpr auto jsonFields()
        {
            using namespace records;
            return decodeOnlyFieldList(required("seriesId", &R::seriesId), required("name", &R::name), required("amount", &R::amount),
                                       required("lastSeenDate", &R::lastSeenDate), required("cadenceLabel", &R::cadenceLabel),
                                       required("refundCount", &R::refundCount));
        }
    };
    struct Charge
    {
        records::Text transactionId;
        records::Text name;
        double amount = 0; // negative
        records::Text date;
        records::Text categoryId;
        records::Text categoryName;

        bool operator==(const Charge &) const = default;

        template<class R = Charge>
        static constexpr auto jsonFields()
        {
            using namespace records;
            return decodeOnlyFieldList(required("transactionId", &R::transactionId), required("name", &R::name),
                                       required("amount", &R::amount), required("date", &R::date),
                                       required("categoryId", &R::categoryId), required("categoryName", &R::categoryName));
        }
    };

    std::vector<Series> series;
    std::vector<Charge> charges;

    bool operator==(const SecondLookList &) const = default;

    template<class R = SecondLookList>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("series", &R::series), required("charges", &R::charges));
    }
};

} // namespace fenlark::inbox
