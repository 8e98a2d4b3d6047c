#pragma once

#include "features/support/rules/IssueReportTexts.h"

#include <QDate>
#include <QString>
#include <QUrl>

#include <optional>

namespace fenlark::support {

// A report the person keeps and sends on themselves, where no one receives what the form sends:
// what the form would have sent, as plain text. Empty parts are left out.
struct IssueReportContent
{
    ReportType type = ReportType::Bug;
    QString message;     // trimmed
    QString steps;       // trimmed; a bug's only
    QString route;       // the newest navigation crumb
    QString appVersion;  // "0.1.0 (1)"
    QString diagnostics; // the basic diagnostics, when chosen

    bool operator==(const IssueReportContent &) const = default;
};

QString issueReportText(const IssueReportContent &report);
// "fenlark-report-2025-03-15.txt"
QString issueReportFileName(const QDate &today);
// The mail client's draft of the report to `address`; none when it is not an e-mail address.
std::optional<QUrl> issueReportMailUrl(const QString &address, const IssueReportContent &report);

} // namespace fenlark::support
