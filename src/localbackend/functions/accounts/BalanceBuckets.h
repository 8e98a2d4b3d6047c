#pragma once

#include "localbackend/functions/FunctionTable.h"

#include <QDate>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace fenlark::localbackend::accounts {

// The days a range of a balance chart is drawn at.
struct Buckets {
    std::vector<QDate> days;
    QDate start; // the start the range asks for
    bool monthly = false;
};

// The ranges the app offers; "YTD" only for one account's trend. `earliest` starts "ALL", and no
// range has buckets before it: there is nothing to draw there.
std::optional<Buckets> bucketsOf(const QString &range, const QDate &asOf, const QDate &earliest, bool allowYearToDate);

// "Mar 2025" or "Mar 5", in English whatever the locale: the label a point carries beside its
// bucket's day, which the app names in the user's locale itself. Written by hand: a long history
// has a label for each of its months.
QString bucketLabel(const QDate &d, bool monthly);
// The same label written as JSON text, quotes and all.
void appendBucketLabel(std::string &out, const QDate &d, bool monthly);

Unexpected<FunctionFailure> unknownRange();

} // namespace fenlark::localbackend::accounts
