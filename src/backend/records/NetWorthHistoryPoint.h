/*
 * Holds one bucket's amounts and ties each member to its JSON key. NetWorthHistory compares its
 * points through the equality here, so one changed amount makes two histories differ.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>
#include <vector>

namespace fenlark::records {

// One bucket of the net-worth history; identity `bucketKey`.
struct NetWorthHistoryPoint
{
    Text bucketKey;
    Text label;
    // No value means the amount is absent, which equality keeps apart from 0.
    std::optional<double> assets;
    std::optional<double> debts;
    std::optional<double> netWorth;
    std::optional<double> availableNetWorth;
    Text coverage; // the backend's word; kept and compared, never interpreted
    std::vector<Text> missingAccountNames;

    const Text &id() const { return bucketKey; }

    // Amounts compare exactly, with no tolerance, and a NaN makes a point unequal to itself.
    bool operator==(const NetWorthHistoryPoint &) const = default;

    template<class R = NetWorthHistoryPoint>
    static constexpr auto jsonFields()
    {
        return fieldList(required("bucketKey", &R::bucketKey),
                         required("label", &R::label),
                         optional("assets", &R::assets),
                         optional("debts", &R::debts),
                         optional("netWorth", &R::netWorth),
                         optional("availableNetWorth", &R::availableNetWorth),
                         required("coverage", &R::coverage),
                         required("missingAccountNames", &R::missingAccountNames));
    }
};

} // namespace fenlark::records
