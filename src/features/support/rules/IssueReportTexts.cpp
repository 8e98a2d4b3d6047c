/*
 * Gives the fixed words for each report type: the value for the backend and the translated texts
 * people read. The switches have no default branch, so a compiler that warns about unhandled enum
 * values points out each place a new type must be added. A value outside the enum gives an empty
 * string.
 */
#include "features/support/rules/IssueReportTexts.h"

#include <QCoreApplication>

namespace fenlark::support {

namespace {

// Exists to give tr its context; translations are looked up under the name in the macro, so
// changing that name loses them.
struct IssueReport
{
    Q_DECLARE_TR_FUNCTIONS(fenlark::support::IssueReport)
};

} // namespace

QString reportTypeRawValue(ReportType type)
{
    // Not translated, as the backend must get the same word in every language.
    switch (type) {
    case ReportType::Bug: return QStringLiteral("bug");
    case ReportType::Feedback: return QStringLiteral("feedback");
    case ReportType::Question: return QStringLiteral("question");
    }
    return {};
}

QString reportTypeSegmentTitle(ReportType type)
{
    switch (type) {
    case ReportType::Bug: return IssueReport::tr("It's a bug");
    case ReportType::Feedback: return IssueReport::tr("Feedback");
    case ReportType::Question: return IssueReport::tr("Question");
    }
    return {};
}

// This label also heads the message in the plain-text report, so a new wording changes that too.
QString reportMessageLabel(ReportType type)
{
    switch (type) {
    case ReportType::Bug: return IssueReport::tr("What went wrong?");
    case ReportType::Feedback: return IssueReport::tr("What's on your mind?");
    case ReportType::Question: return IssueReport::tr("What can we help with?");
    }
    return {};
}

QString reportMessagePlaceholder(ReportType type)
{
    switch (type) {
    case ReportType::Bug: return IssueReport::tr("What did you expect, and what happened instead?");
    case ReportType::Feedback: return IssueReport::tr("An idea, a pain point, something you love…");
    case ReportType::Question: return IssueReport::tr("Ask anything about your budget or account");
    }
    return {};
}

QString reportThankYouTitle(ReportType type)
{
    switch (type) {
    case ReportType::Bug: return IssueReport::tr("Report sent");
    case ReportType::Feedback: return IssueReport::tr("Feedback sent");
    case ReportType::Question: return IssueReport::tr("Question sent");
    }
    return {};
}

bool reportTakesSteps(ReportType type)
{
    return type == ReportType::Bug;
}

} // namespace fenlark::support
