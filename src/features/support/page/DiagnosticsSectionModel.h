#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::support {

class DiagnosticSummaries;

// The settings section that takes out or deletes the kept diagnostic summaries: the count line,
// the two rows' enablement and the export's steps. The export is written to the private folder
// first; once it is there the view asks where to save it (`saveAsRequested`), and the copy goes
// over the chosen file in one step, the old file kept when it fails. Each failure is a toast.
class DiagnosticsSectionModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/support/exports/DiagnosticSummaries.h")
    Q_MOC_INCLUDE("shell/SettingsToaster.h")
    Q_PROPERTY(fenlark::support::DiagnosticSummaries *diagnostics READ diagnostics WRITE setDiagnostics NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::shell::SettingsToaster *toaster READ toaster WRITE setToaster NOTIFY changed FINAL)
    Q_PROPERTY(QString countText READ countText NOTIFY changed FINAL)
    Q_PROPERTY(bool hasRecords READ hasRecords NOTIFY changed FINAL)
    Q_PROPERTY(bool isPreparing READ isPreparing NOTIFY changed FINAL)
    Q_PROPERTY(QString exportFileName READ exportFileName CONSTANT FINAL)
    Q_PROPERTY(QUrl suggestedFile READ suggestedFile CONSTANT FINAL)
    Q_PROPERTY(QUrl suggestedFolder READ suggestedFolder CONSTANT FINAL)

public:
    explicit DiagnosticsSectionModel(QObject *parent = nullptr);
    ~DiagnosticsSectionModel() override;

    DiagnosticSummaries *diagnostics() const { return m_diagnostics; }
    void setDiagnostics(DiagnosticSummaries *diagnostics);
    shell::SettingsToaster *toaster() const { return m_toaster; }
    void setToaster(shell::SettingsToaster *toaster);

    // "3 of 30 stored on this computer. …"
    QString countText() const;
    bool hasRecords() const;
    bool isPreparing() const { return m_isPreparing; }
    QString exportFileName() const;
    QUrl suggestedFile() const;
    QUrl suggestedFolder() const;

    Q_INVOKABLE void exportSummaries();
    // The save dialog's choice; false (and a toast) when nothing was saved there.
    Q_INVOKABLE bool saveExportTo(const QUrl &destination);
    Q_INVOKABLE void deleteSummaries();

Q_SIGNALS:
    void changed();
    // The export is ready: the view opens its save dialog.
    void saveAsRequested();

private:
    QPointer<DiagnosticSummaries> m_diagnostics;
    QPointer<shell::SettingsToaster> m_toaster;
    QString m_preparedPath;
    bool m_isPreparing = false;
};

} // namespace fenlark::support
