#pragma once

#include "backend/records/RecordFields.h"

namespace fenlark::support {

// The reply of "issues:submitIssueReport".
struct IssueReportReceipt
{
    bool success = false;

    bool operator==(const IssueReportReceipt &) const = default;

    static constexpr auto jsonFields()
    {
        using R = IssueReportReceipt;
        return records::fieldList(records::required("success", &R::success));
    }
};

} // namespace fenlark::support
