#pragma once

#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/recurring/RecurringSchedule.h"
#include "localbackend/store/projections/ChildCounts.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QString>

#include <memory>

#include <vector>

namespace fenlark::localbackend {

class FunctionTable;
struct CallContext;

// The recurring page's functions: the series list, the expected dates of a month, a series'
// history and its category's reach, and the changes of a series (its fields, its lifecycle, its
// category, merging it into another one and dismissing it).
void registerRecurringFunctions(FunctionTable &table);

namespace recurring {

// The household's today: the clock's day, or its newest row's when that is earlier.
QDate householdToday(const LocalDocumentStore &db, const DocumentQuery &rows, const QDate &now);
QDate householdToday(const CallContext &ctx);

// One series as its readers see it: the document, what its rows come to and where it stands.
struct SeriesState {
    QJsonObject doc;
    ChildCounts::Children rows;
    Schedule schedule;
    Timing timing;
};
// The series of `series` (a query naming the table and the household) with their rows among
// `rows` on `today`, in id order; dismissed ones are left out. Reads each series and, of its
// rows, only their count and the ends of the parent index.
std::vector<SeriesState> seriesStates(const LocalDocumentStore &db, const DocumentQuery &series, const DocumentQuery &rows,
                                      const QDate &today);
// The same for the caller's household as the caller may see it.
std::vector<SeriesState> seriesStates(const CallContext &ctx, const QDate &today);
// The same, kept until a write touches what they were read from, so that the pages reading them
// on every run (the upcoming bills, the cash flow's intel) date the series once per change.
std::shared_ptr<const std::vector<SeriesState>> keptSeriesStates(const CallContext &ctx, const QDate &today);
// The key a value kept for the caller is kept under: `what`, the household, the accounts the
// caller may not see and the day.
QString keptKey(const CallContext &ctx, const QString &what, const QDate &today);
// The amount expected per occurrence: the series' own, else its latest row's.
double expectedAmountOf(const SeriesState &state);
// Whether the series counts in forecasts: running and tracked.
bool isForecast(const SeriesState &state);
// Whether the series waits in the inbox's recurring lane, which lists it and counts it: its
// status is neither confirmed nor dismissed (a new detection, or a series missed or ended).
bool waitsForReview(const SeriesState &state);
// Which way the series' money goes: its own direction, else in for an income category or a
// last row that paid in, else out. `categories` by id.
QString directionOf(const QJsonObject &series, const QHash<QString, QJsonObject> &categories, double lastAmount, bool seen);

} // namespace recurring

} // namespace fenlark::localbackend
