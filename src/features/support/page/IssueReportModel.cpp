#include "IssueReportModel.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendCalls.h"
#include "features/support/records/IssueReportReceipt.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace fenlark::support {

namespace {

struct IssueReportForm
{
    Q_DECLARE_TR_FUNCTIONS(fenlark::support::IssueReportForm)
};

ReportType typeOf(IssueReportModel::Type type)
{
    switch (type) {
    case IssueReportModel::Bug: return ReportType::Bug;
    case IssueReportModel::Feedback: return ReportType::Feedback;
    case IssueReportModel::Question: return ReportType::Question;
    }
    return ReportType::Bug;
}

QString sendFailedText()
{
    return IssueReportForm::tr("Couldn't send your report. Please try again.");
}

} // namespace

IssueReportModel::IssueReportModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
{
}

IssueReportModel::~IssueReportModel() = default;

void IssueReportModel::setReportType(Type type)
{
    if (type == m_type || m_isSending)
        return;
    m_type = type;
    Q_EMIT reportTypeChanged();
}

void IssueReportModel::setMessage(const QString &message)
{
    if (message == m_message || m_isSending)
        return;
    const bool could = canSend();
    m_message = message;
    Q_EMIT messageChanged();
    if (could != canSend())
        Q_EMIT canSendChanged();
}

void IssueReportModel::setSteps(const QString &steps)
{
    if (steps == m_steps || m_isSending)
        return;
    m_steps = steps;
    Q_EMIT stepsChanged();
}

void IssueReportModel::setIncludeDiagnostics(bool include)
{
    if (include == m_includeDiagnostics || m_isSending)
        return;
    m_includeDiagnostics = include;
    Q_EMIT includeDiagnosticsChanged();
}

bool IssueReportModel::canSend() const
{
    return !m_isSending && !m_didSend && !m_message.trimmed().isEmpty();
}

bool IssueReportModel::showsSteps() const
{
    return reportTakesSteps(typeOf(m_type));
}

QString IssueReportModel::messageLabel() const
{
    return reportMessageLabel(typeOf(m_type));
}

QString IssueReportModel::messagePlaceholder() const
{
    return reportMessagePlaceholder(typeOf(m_type));
}

QString IssueReportModel::thankYouTitle() const
{
    return reportThankYouTitle(typeOf(m_type));
}

QString IssueReportModel::diagnosticsText() const
{
    return issueDiagnosticsText(m_deps.system, m_deps.appVersion, m_deps.crumbs ? m_deps.crumbs() : QStringList());
}

QVariantList IssueReportModel::typeOptions() const
{
    QVariantList out;
    for (Type type : {Bug, Feedback, Question})
        out.append(QVariantMap{{QStringLiteral("value"), int(type)},
                               {QStringLiteral("label"), reportTypeSegmentTitle(typeOf(type))}});
    return out;
}

backend::BackendArgs IssueReportModel::arguments() const
{
    backend::BackendArgs args;
    args.set("type", reportTypeRawValue(typeOf(m_type)).toStdString());
    args.set("message", m_message.trimmed().toStdString());
    // What the service files reports from desktop builds under.
    args.set("platform", "ios");
    args.set("appVersion", m_deps.appVersion.toStdString());
    const QStringList crumbs = m_deps.crumbs ? m_deps.crumbs() : QStringList();
    if (!crumbs.isEmpty())
        args.set("route", crumbs.constLast().toStdString());
    const QString steps = m_steps.trimmed();
    if (showsSteps() && !steps.isEmpty())
        args.set("stepsToReproduce", steps.toStdString());
    if (m_includeDiagnostics)
        args.set("diagnostics", diagnosticsText().toStdString());
    return args;
}

void IssueReportModel::send()
{
    if (!canSend())
        return;
    m_isSending = true;
    m_errorMessage.clear();
    Q_EMIT stateChanged();
    Q_EMIT canSendChanged();
    if (!m_deps.backend) {
        finish(false, sendFailedText());
        return;
    }
    m_send = m_deps.backend->mutation<IssueReportReceipt>("issues:submitIssueReport", arguments())
                 .subscribe(
                     // Only a reply that says the report was taken is a sent report.
                     [this](IssueReportReceipt receipt) { finish(receipt.success, receipt.success ? QString() : sendFailedText()); },
                     [this](rx::Completion<realtime::ClientError> completion) {
                         if (!completion.isFailure())
                             return;
                         // A reply the client could not read says nothing the person can use.
                         const realtime::ClientError &error = completion.error();
                         finish(false, error.kind == realtime::ClientError::Kind::Internal
                                           ? sendFailedText()
                                           : QString::fromStdString(backend::userFacingErrorMessage(
                                                 error, sendFailedText().toStdString())));
                     });
}

void IssueReportModel::finish(bool sent, const QString &error)
{
    if (!m_isSending)
        return;
    m_isSending = false;
    m_didSend = sent;
    m_errorMessage = sent ? QString() : error;
    Q_EMIT stateChanged();
    Q_EMIT canSendChanged();
}

} // namespace fenlark::support
