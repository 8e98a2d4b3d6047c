#pragma once

#include "ui/page/SectionObject.h"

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

struct DiagnosticsSectionValues
{
    Q_GADGET
    QML_ANONYMOUS
    // "3 of 30 stored on this computer. …"
    FENLARK_VALUE(QString, countText);
    FENLARK_VALUE(bool, hasRecords);
    FENLARK_VALUE(bool, isPreparing);
    bool operator==(const DiagnosticsSectionValues &) const = default;
};

// The settings section that takes out or deletes the kept diagnostic summaries: the count line,
// the two rows' enablement and the export's steps. The export is written to the private folder
// first; once it is there the view asks where to save it (`saveAsRequested`), and the copy goes
// over the chosen file in one step, the old file kept when it fails. Each failure is a toast.
// The view makes it, so it is a QML element; its values are a section's all the same.
class DiagnosticsSectionModel
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<DiagnosticsSectionModel, DiagnosticsSectionValues>
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/settings/exports/DiagnosticSummaries.h")
    Q_MOC_INCLUDE("shell/SettingsToaster.h")
    Q_PROPERTY(fenlark::support::DiagnosticSummaries *diagnostics READ diagnostics WRITE setDiagnostics NOTIFY inputsChanged FINAL)
    Q_PROPERTY(fenlark::shell::SettingsToaster *toaster READ toaster WRITE setToaster NOTIFY inputsChanged FINAL)
    Q_PROPERTY(fenlark::support::DiagnosticsSectionValues values READ values NOTIFY changed FINAL)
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

    QString exportFileName() const;
    QUrl suggestedFile() const;
    QUrl suggestedFolder() const;

    Q_INVOKABLE void exportSummaries();
    // The save dialog's choice; false (and a toast) when nothing was saved there.
    Q_INVOKABLE bool saveExportTo(const QUrl &destination);
    Q_INVOKABLE void deleteSummaries();

Q_SIGNALS:
    void inputsChanged();
    // The export is ready: the view opens its save dialog.
    void saveAsRequested();

private:
    void refresh();
    void setPreparing(bool preparing);

    QPointer<DiagnosticSummaries> m_diagnostics;
    QPointer<shell::SettingsToaster> m_toaster;
    QString m_preparedPath;
    bool m_isPreparing = false;
};

} // namespace fenlark::support
