/*
 * Holds what is typed in the contact form and takes it out by one of two routes, chosen by
 * keepsReports. Where reports are received, send() builds the arguments, submits them, and
 * finish() records the outcome. Where they are not, saveTo(), copyReport() and mailReport() share
 * the text made from content() and record the outcome through kept(). Each route refuses to run in
 * the other's mode, and all of them require canSend(). While a send is under way the setters
 * ignore changes.
 */
#include "IssueReportModel.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendCalls.h"
#include "features/support/records/IssueReportReceipt.h"
#include "features/support/store/IssueReports.h"

#include "ui/controls/SaveDestination.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QVariantMap>

namespace fenlark::support {

namespace {

// Carries only the translation context for this form's texts.
struct IssueReportForm
{
    Q_DECLARE_TR_FUNCTIONS(fenlark::support::IssueReportForm)
};

// The switch has no default, so a compiler can warn when a new type is left out. A number outside
// the enum is treated as a bug report.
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
    // The form is frozen during a send, so what it shows stays what was submitted. The other
    // setters keep the same rule.
    if (type == m_type || m_isSending)
        return;
    m_type = type;
    Q_EMIT reportTypeChanged();
}

void IssueReportModel::setMessage(const QString &message)
{
    if (message == m_message || m_isSending)
        return;
    // Read before the message is replaced, to tell whether the answer changes. Going from "" to
    // "a" signals canSendChanged, while "a" to "ab" does not.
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
    // A message of spaces alone counts as empty, and a report that was taken cannot go out a
    // second time from the same form.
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
    // The enum is stored as a plain int, because the view reads these entries as loose variant
    // maps.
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
    // Crumbs run oldest first, so the last one is the page the person was on. With no crumbs the
    // argument is left out, not sent empty.
    if (!crumbs.isEmpty())
        args.set("route", crumbs.constLast().toStdString());
    const QString steps = m_steps.trimmed();
    // Steps stay in m_steps when the type changes, so the type has to be asked again here. Steps
    // typed for a bug do not go along if the person then switches to a type that takes none.
    if (showsSteps() && !steps.isEmpty())
        args.set("stepsToReproduce", steps.toStdString());
    if (m_includeDiagnostics)
        args.set("diagnostics", diagnosticsText().toStdString());
    return args;
}

// Nothing here changes m_deps after construction, which is why this text and the ones below that
// hang on keepsReports and the address can be constant properties.
QString IssueReportModel::subtitle() const
{
    if (!m_deps.keepsReports)
        return IssueReportForm::tr("Follow-ups arrive in your notification bell");
    return canMail() ? IssueReportForm::tr("Save, copy or e-mail your report to pass it on")
                     : IssueReportForm::tr("Save or copy your report to pass it on");
}

QString IssueReportModel::keepingNote() const
{
    if (!m_deps.keepsReports)
        return {};
    return canMail() ? IssueReportForm::tr("Fenlark is running on this computer alone, so a report sent from here would reach no "
                                           "one. Save it as a file, copy it, or put it in an e-mail to %1.")
                           .arg(m_deps.supportAddress.trimmed())
                     : IssueReportForm::tr("Fenlark is running on this computer alone, so a report sent from here would reach no "
                                           "one. Save it as a file or copy it to pass it on yourself.");
}

QString IssueReportModel::diagnosticsHint() const
{
    return m_deps.keepsReports ? IssueReportForm::tr("Adds your system and the pages you visited. Never includes financial data.")
                               : IssueReportForm::tr("Helps us fix this faster. Never includes financial data.");
}

QString IssueReportModel::diagnosticsPreviewLabel() const
{
    return m_deps.keepsReports ? IssueReportForm::tr("Exactly what's added") : IssueReportForm::tr("Exactly what's sent");
}

bool IssueReportModel::canMail() const
{
    // Builds a mail link with empty content just to learn whether the address can give one at all.
    return m_deps.keepsReports && issueReportMailUrl(m_deps.supportAddress, {}).has_value();
}

QString IssueReportModel::reportFileName() const
{
    // Without a today function the name is made from a null date.
    return issueReportFileName(m_deps.today ? m_deps.today() : QDate());
}

QUrl IssueReportModel::suggestedFile() const
{
    return ui::SaveDestination::suggestedFile(reportFileName());
}

QUrl IssueReportModel::suggestedFolder() const
{
    return QUrl::fromLocalFile(ui::SaveDestination::suggestedFolder());
}

// Follows the same trimming and the same rule for steps as arguments(), but a part that does not
// apply becomes an empty string instead of a missing key.
IssueReportContent IssueReportModel::content() const
{
    const QStringList crumbs = m_deps.crumbs ? m_deps.crumbs() : QStringList();
    return {typeOf(m_type),
            m_message.trimmed(),
            showsSteps() ? m_steps.trimmed() : QString(),
            crumbs.isEmpty() ? QString() : crumbs.constLast(),
            m_deps.appVersion,
            m_includeDiagnostics ? diagnosticsText() : QString()};
}

bool IssueReportModel::saveTo(const QUrl &destination)
{
    // canSend() applies although nothing is sent: a blank message is not worth a file.
    if (!m_deps.keepsReports || !canSend())
        return false;
    const std::optional<QString> path = ui::SaveDestination::pathOf(destination, reportFileName(), ui::SaveDestination::suggestedFolder());
    if (!path) {
        kept({}, ui::SaveDestination::notLocalText());
        return false;
    }
    // The file there is replaced only once the report is whole.
    QSaveFile file(*path);
    const QByteArray text = issueReportText(content()).toUtf8();
    // The order matters: commit() is reached only after a full write, and an uncommitted QSaveFile
    // leaves the old file alone. Both sizes are in UTF-8 bytes, so a message of "é" counts as 2 on
    // either side.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        kept({}, IssueReportForm::tr("The report could not be saved there: %1").arg(file.errorString()));
        return false;
    }
    kept(ui::SaveDestination::savedText(*path), {});
    return true;
}

void IssueReportModel::copyReport()
{
    if (!m_deps.keepsReports || !canSend())
        return;
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    // The clipboard needs a QGuiApplication. Under a plain QCoreApplication the cast gives null,
    // and the person is pointed to saving instead.
    if (!app || !QGuiApplication::clipboard()) {
        kept({}, IssueReportForm::tr("The report could not be copied. Save it as a file instead."));
        return;
    }
    QGuiApplication::clipboard()->setText(issueReportText(content()));
    kept(IssueReportForm::tr("The report is on the clipboard."), {});
}

void IssueReportModel::mailReport()
{
    if (!canMail() || !canSend())
        return;
    const auto url = issueReportMailUrl(m_deps.supportAddress, content());
    // An openUrl given in the dependencies takes the place of the desktop's. Success means only
    // that the draft was handed over, which is why the text below speaks of a new message and not
    // of a sent one.
    if (!url || !(m_deps.openUrl ? m_deps.openUrl(*url) : QDesktopServices::openUrl(*url))) {
        kept({}, IssueReportForm::tr("No mail app could open the message. Save or copy the report instead."));
        return;
    }
    kept(IssueReportForm::tr("Your mail app has the report in a new message to %1.").arg(m_deps.supportAddress.trimmed()), {});
}

// Sets both lines at once, so a success clears an earlier error and a failure clears the earlier
// note of where the report went.
void IssueReportModel::kept(const QString &where, const QString &error)
{
    m_keptText = where;
    m_errorMessage = error;
    Q_EMIT stateChanged();
}

void IssueReportModel::send()
{
    if (!canSend() || m_deps.keepsReports)
        return;
    // Must be set before the call goes out, since finish() ignores any answer that comes while
    // this is false.
    m_isSending = true;
    m_errorMessage.clear();
    Q_EMIT stateChanged();
    Q_EMIT canSendChanged();
    // A missing backend ends through finish() like any other failure, so the form unfreezes with
    // what was typed still in place.
    if (!m_deps.backend) {
        finish(false, sendFailedText());
        return;
    }
    // The callbacks use this model, so their subscription is held in a member that goes when the
    // model does.
    m_send = submitIssueReport(*m_deps.backend, arguments())
                 .subscribe(
                     // Only a reply that says the report was taken is a sent report.
                     [this](IssueReportReceipt receipt) { finish(receipt.success, receipt.success ? QString() : sendFailedText()); },
                     [this](rx::Completion<realtime::ClientError> completion) {
                         if (!completion.isFailure())
                             return;
                         // A reply the client could not read says nothing the person can use.
                         const realtime::ClientError &error = completion.error();
                         // Other kinds of error get a text made from the error itself, with the
                         // general sentence passed along as the fallback.
                         finish(false, error.kind == realtime::ClientError::Kind::Internal
                                           ? sendFailedText()
                                           : QString::fromStdString(backend::userFacingErrorMessage(
                                                 error, sendFailedText().toStdString())));
                     });
}

void IssueReportModel::finish(bool sent, const QString &error)
{
    // Only the first ending counts. A failure that arrives after a receipt cannot undo the
    // thank-you state.
    if (!m_isSending)
        return;
    m_isSending = false;
    // After a success this keeps canSend() false for good; after a failure canSend() turns true
    // again, so the same report can be retried.
    m_didSend = sent;
    m_errorMessage = sent ? QString() : error;
    Q_EMIT stateChanged();
    Q_EMIT canSendChanged();
}

} // namespace fenlark::support
