#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
}
namespace fenlark::support {
class DiagnosticSummaries;
}

namespace fenlark::settings {

// The access and help category: the build's version and the diagnostics section after About,
// both brought by support through the window's services. Main thread only.
class SettingsAccessModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("features/settings/exports/DiagnosticSummaries.h")
    Q_PROPERTY(fenlark::shell::AuthenticatedShell *shell READ shell WRITE setShell NOTIFY changed FINAL)
    // "0.1.0 (1)"; empty while support brings no updater.
    Q_PROPERTY(QString versionLabel READ versionLabel NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::support::DiagnosticSummaries *diagnostics READ diagnostics NOTIFY changed FINAL)
    // Empty while support brings no diagnostics section.
    Q_PROPERTY(QUrl diagnosticsSection READ diagnosticsSection NOTIFY changed FINAL)

public:
    explicit SettingsAccessModel(QObject *parent = nullptr);
    ~SettingsAccessModel() override;

    shell::AuthenticatedShell *shell() const { return m_shell; }
    void setShell(shell::AuthenticatedShell *shell);

    QString versionLabel() const;
    support::DiagnosticSummaries *diagnostics() const;
    QUrl diagnosticsSection() const;

Q_SIGNALS:
    void changed();

private:
    QPointer<shell::AuthenticatedShell> m_shell;
};

} // namespace fenlark::settings
