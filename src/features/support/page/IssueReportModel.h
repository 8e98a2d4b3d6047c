#pragma once

#include "backend/facade/BackendArgs.h"
#include "features/support/rules/IssueReportFile.h"
#include "features/support/rules/IssueReportTexts.h"
#include "features/support/rules/SupportTexts.h"
#include "platform/reactive/Cancellable.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::support {

// The contact-support form: what kind of report, the message, a bug's steps, whether the basic
// diagnostics go with it, and its one send to "issues:submitIssueReport". A reply that says it
// was taken turns the form into its thank-you state; one that says it was not, or a failure,
// leaves everything as typed with the error line. Each opening of the panel makes a new one.
//
// Where no one receives what the form sends (the embedded backend), it says so before anything
// is typed and keeps the report with the person instead: saved as a text file through the app's
// save dialog, copied, or handed to the mail client as a message to the build's support address
// when the build names one. The form stays as typed; a line says where the report went.
class IssueReportModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SupportPages.")
    Q_PROPERTY(Type reportType READ reportType WRITE setReportType NOTIFY reportTypeChanged FINAL)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY messageChanged FINAL)
    Q_PROPERTY(QString steps READ steps WRITE setSteps NOTIFY stepsChanged FINAL)
    Q_PROPERTY(bool includeDiagnostics READ includeDiagnostics WRITE setIncludeDiagnostics NOTIFY includeDiagnosticsChanged FINAL)
    Q_PROPERTY(bool isSending READ isSending NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool didSend READ didSend NOTIFY stateChanged FINAL)
    // Empty while there is none.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool canSend READ canSend NOTIFY canSendChanged FINAL)
    Q_PROPERTY(bool showsSteps READ showsSteps NOTIFY reportTypeChanged FINAL)
    Q_PROPERTY(QString messageLabel READ messageLabel NOTIFY reportTypeChanged FINAL)
    Q_PROPERTY(QString messagePlaceholder READ messagePlaceholder NOTIFY reportTypeChanged FINAL)
    Q_PROPERTY(QString thankYouTitle READ thankYouTitle NOTIFY reportTypeChanged FINAL)
    // What "Exactly what's sent" shows: built afresh from the crumbs each time it is read.
    Q_PROPERTY(QString diagnosticsPreview READ diagnosticsText NOTIFY includeDiagnosticsChanged FINAL)
    // [{value, label}] for the type control, in order.
    Q_PROPERTY(QVariantList typeOptions READ typeOptions CONSTANT FINAL)
    // No one receives a sent report: the form saves, copies or mails it instead.
    Q_PROPERTY(bool keepsReports READ keepsReports CONSTANT FINAL)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT FINAL)
    // What becomes of a report here, said before it is written; empty where reports are sent.
    Q_PROPERTY(QString keepingNote READ keepingNote CONSTANT FINAL)
    Q_PROPERTY(QString diagnosticsHint READ diagnosticsHint CONSTANT FINAL)
    Q_PROPERTY(QString diagnosticsPreviewLabel READ diagnosticsPreviewLabel CONSTANT FINAL)
    // The build names a support address the report can be mailed to.
    Q_PROPERTY(bool canMail READ canMail CONSTANT FINAL)
    Q_PROPERTY(QString reportFileName READ reportFileName CONSTANT FINAL)
    Q_PROPERTY(QUrl suggestedFile READ suggestedFile CONSTANT FINAL)
    Q_PROPERTY(QUrl suggestedFolder READ suggestedFolder CONSTANT FINAL)
    // Where the report went last ("Saved “…” in …."); empty until it went somewhere.
    Q_PROPERTY(QString keptText READ keptText NOTIFY stateChanged FINAL)

public:
    enum Type { Bug, Feedback, Question };
    Q_ENUM(Type)

    struct Dependencies
    {
        backend::BackendCalls *backend = nullptr;
        // The navigation crumbs, oldest first, as they are now.
        std::function<QStringList()> crumbs;
        SystemDescription system;
        QString appVersion; // "0.1.0 (1)"
        // No one receives what the form sends (the embedded backend).
        bool keepsReports = false;
        QString supportAddress; // the build's; empty: none
        std::function<QDate()> today;
        // Hands a mail draft to the desktop; none: QDesktopServices.
        std::function<bool(const QUrl &)> openUrl;
    };

    explicit IssueReportModel(Dependencies dependencies, QObject *parent = nullptr);
    ~IssueReportModel() override;

    Type reportType() const { return m_type; }
    void setReportType(Type type);
    QString message() const { return m_message; }
    void setMessage(const QString &message);
    QString steps() const { return m_steps; }
    void setSteps(const QString &steps);
    bool includeDiagnostics() const { return m_includeDiagnostics; }
    void setIncludeDiagnostics(bool include);
    bool isSending() const { return m_isSending; }
    bool didSend() const { return m_didSend; }
    QString errorMessage() const { return m_errorMessage; }
    bool canSend() const;
    bool showsSteps() const;
    QString messageLabel() const;
    QString messagePlaceholder() const;
    QString thankYouTitle() const;
    QString diagnosticsText() const;
    QVariantList typeOptions() const;
    bool keepsReports() const { return m_deps.keepsReports; }
    QString subtitle() const;
    QString keepingNote() const;
    QString diagnosticsHint() const;
    QString diagnosticsPreviewLabel() const;
    bool canMail() const;
    QString reportFileName() const;
    QUrl suggestedFile() const;
    QUrl suggestedFolder() const;
    QString keptText() const { return m_keptText; }
    // The report as it would be kept.
    IssueReportContent content() const;

    Q_INVOKABLE void send();
    // The save dialog's choice; false, with the error line, when nothing was written there.
    Q_INVOKABLE bool saveTo(const QUrl &destination);
    Q_INVOKABLE void copyReport();
    Q_INVOKABLE void mailReport();

Q_SIGNALS:
    void reportTypeChanged();
    void messageChanged();
    void stepsChanged();
    void includeDiagnosticsChanged();
    void stateChanged();
    void canSendChanged();

private:
    backend::BackendArgs arguments() const;
    void finish(bool sent, const QString &error);
    void kept(const QString &where, const QString &error);

    Dependencies m_deps;
    Type m_type = Bug;
    QString m_message;
    QString m_steps;
    bool m_includeDiagnostics = false;
    bool m_isSending = false;
    bool m_didSend = false;
    QString m_errorMessage;
    QString m_keptText;
    rx::Cancellable m_send;
};

} // namespace fenlark::support
