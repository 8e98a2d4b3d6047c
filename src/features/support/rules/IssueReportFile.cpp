/*
 * Writes a report as plain text, names the file it is saved in and builds a mail link that carries
 * the same text. The subject line serves twice, as the first line of the text and as the mail's
 * subject.
 */
#include "features/support/rules/IssueReportFile.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QUrlQuery>

namespace fenlark::support {

namespace {

struct IssueReportFile
{
    Q_DECLARE_TR_FUNCTIONS(fenlark::support::IssueReportFile)
};

QString subjectOf(ReportType type)
{
    switch (type) {
    case ReportType::Bug: return IssueReportFile::tr("Fenlark bug report");
    case ReportType::Feedback: return IssueReportFile::tr("Fenlark feedback");
    case ReportType::Question: return IssueReportFile::tr("Fenlark question");
    }
    return {};
}

} // namespace

QString issueReportText(const IssueReportContent &report)
{
    // The head's lines are joined by single breaks and the parts by a blank line. A bug with
    // version "0.1.0 (1)", no route and no steps gives two head lines, a blank line, then the
    // message under its label.
    QStringList head{subjectOf(report.type)};
    if (!report.appVersion.isEmpty())
        head << IssueReportFile::tr("App version: %1").arg(report.appVersion);
    if (!report.route.isEmpty())
        head << IssueReportFile::tr("Page: %1").arg(report.route);
    QStringList parts{head.join(u'\n'), reportMessageLabel(report.type) + u'\n' + report.message};
    if (reportTakesSteps(report.type) && !report.steps.isEmpty())
        parts << IssueReportFile::tr("Steps to reproduce") + u'\n' + report.steps;
    if (!report.diagnostics.isEmpty())
        parts << IssueReportFile::tr("Basic diagnostics") + u'\n' + report.diagnostics;
    return parts.join(QStringLiteral("\n\n")) + u'\n';
}

QString issueReportFileName(const QDate &today)
{
    // Months and days are padded to two digits, so the names sort by date. Two reports of one day
    // get the same name.
    return QStringLiteral("fenlark-report-") + today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".txt");
}

std::optional<QUrl> issueReportMailUrl(const QString &address, const IssueReportContent &report)
{
    // One mailbox and nothing a mail link would read as more of the link.
    static const QRegularExpression mailbox(QStringLiteral(R"(^[^@\s?&#/\\<>:,;"%]+@[^@\s?&#/\\<>:,;"%]+\.[^@\s?&#/\\<>:,;"%.]+$)"));
    const QString trimmed = address.trimmed();
    if (!mailbox.match(trimmed).hasMatch())
        return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(trimmed);
    QUrlQuery query;
    // Encoded before it enters the query, so an "&" in the message becomes "%26" and can't end the
    // body early, and a line break becomes "%0A".
    const auto encoded = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    query.setQueryItems({{QStringLiteral("subject"), encoded(subjectOf(report.type))},
                         {QStringLiteral("body"), encoded(issueReportText(report))}});
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

} // namespace fenlark::support
