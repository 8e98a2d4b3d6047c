#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// The review inbox and the monthly close as the app reads them: counts, the queue page by page,
// the review rules, transfer suggestions and the close's readiness. All reads, each limited to
// the caller's household.
void registerReviewFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
