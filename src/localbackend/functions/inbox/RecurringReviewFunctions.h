#pragma once

#include <QString>

namespace fenlark::localbackend {

class FunctionTable;

// The inbox's calls on recurring series: confirming one the backend detected, and booking an
// income series' deposits as refunds. The latter is a refile run (RefileRuns): the series'
// deposits in open months become refunds in batches, then the series is no longer tracked as
// income, its deposits in open months leave it, and a refund rule makes new deposits refunds
// too.
void registerRecurringReviewFunctions(FunctionTable &table);

namespace recurring {

// The kind of the refile runs that make a series' deposits refunds.
extern const QString kRefundRunKind;

} // namespace recurring

} // namespace fenlark::localbackend
