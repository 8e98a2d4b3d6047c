// The value types this feature moves through the backend's generic calls and its local file.
#include "backend/records/RecordTypeCodec.h"

#include "features/support/records/DiagnosticSummary.h"
#include "features/support/records/IssueReportReceipt.h"

#include <vector>

using namespace fenlark::support;

namespace fenlark::records {

FENLARK_RECORD_TYPE(DiagnosticsExport)
FENLARK_RECORD_TYPE(IssueReportReceipt)
FENLARK_RECORD_TYPE(std::vector<DiagnosticSummary>)

} // namespace fenlark::records
