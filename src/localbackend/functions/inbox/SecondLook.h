#pragma once

#include "localbackend/functions/FunctionTable.h"

#include <QString>

#include <vector>

namespace fenlark::localbackend {

namespace figures {

// What the inbox offers for a second look in a month, read from the stored rows, so that it is
// the same however much of the ledger a page has loaded: the running, confirmed income series
// some of whose deposits are booked as refunds, in series id order, and the month's charges of
// 25.00 or more filed automatically in expense categories without a budget, the largest first
// (then the newest, then by id).
struct SecondLook {
    struct Series {
        QString id, name, lastSeenDate, cadenceLabel;
        double amount = 0; // the latest deposit's magnitude
        int refunds = 0;
    };
    struct Charge {
        QString id, name, date, categoryId, categoryName;
        qint64 cents = 0; // negative
    };
    std::vector<Series> series;
    std::vector<Charge> charges;
};

// `month` is "yyyy-MM". A charge on one of the caller's private accounts is tested against the
// caller's personal budgets, any other against the joint ones; with no budget above zero at all
// no charge is offered.
SecondLook secondLook(const CallContext &ctx, const QString &month);

} // namespace figures

// review:getSecondLook {month}: the month's second look, as `figures::secondLook` defines it.
FunctionResult getSecondLook(CallContext &ctx, const QJsonObject &args);

} // namespace fenlark::localbackend
