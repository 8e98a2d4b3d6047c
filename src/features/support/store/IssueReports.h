#pragma once

#include "backend/facade/BackendCalls.h"
#include "features/support/records/IssueReportReceipt.h"

namespace fenlark::support {

// Sends an issue report. Not a household write: the report is the person's own, so a member who
// may only look sends it too (the backend takes it from any signed-in caller).
inline backend::DecodedStream<IssueReportReceipt, realtime::ClientError> submitIssueReport(backend::BackendCalls &backend,
                                                                                          backend::BackendArgs report)
{
    return backend.mutation<IssueReportReceipt>("issues:submitIssueReport", std::move(report));
}

} // namespace fenlark::support
