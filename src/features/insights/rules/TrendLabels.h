#pragma once

#include "features/insights/rules/OverTimeRanges.h"
#include "ui/page/PageTone.h"

#include <QDate>
#include <QString>

#include <string_view>

// The period labels and change tones of the trends tab; the percent and axis texts are with the
// money texts. `today` stands in for a day key that does not read as a date.
namespace fenlark::insights {

// "Jan 2, 2025 - Jan 29, 2025".
QString trendRangeLabel(const OverTimeRange &range, QDate today);
// "May 31, 2025" for one day; "Mar 3 – May 31, 2025", "Dec 19, 2024 – Jan 15, 2025".
QString dayRangeLabel(std::string_view start, std::string_view end, QDate today);
// "Mar 3 - May 31, 2025", with no one-day form.
QString dayRangeHyphenLabel(std::string_view start, std::string_view end, QDate today);

// A chart bucket's label, which the backend sends as its month or day key: "Mar 2025", "Mar 5";
// a label that is no key, as it came.
QString bucketLabel(std::string_view label);

// Muted within half a cent; positive when the change goes the good way; otherwise negative
// when higher is better (a fall) and warning when it is not (a rise).
ui::PageTone toneForChange(bool higherIsBetter, double current, double comparison);

} // namespace fenlark::insights
