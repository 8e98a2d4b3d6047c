/*
 * Holds the reply's single flag, which starts as false, so a receipt that was never filled in
 * doesn't read as a success.
 */
#pragma once

#include "backend/records/RecordFields.h"

namespace fenlark::support {

// The reply of "issues:submitIssueReport".
struct IssueReportReceipt
{
    bool success = false;

    bool operator==(const IssueReportReceipt &) const = default;

    template<class R = IssueReportReceipt>
    static constexpr auto jsonFields()
    {
        return records::fieldList(records::required("success", &R::success));
    }
};

} // namespace fenlark::support
