/*
 * Keeps the section's values in step with the diagnostics object and leads an export through its
 * stages. exportSummaries() raises the preparing flag and asks for a file; the exportPrepared
 * signal stores its path and emits saveAsRequested; saveExportTo() then puts that file at the
 * chosen place. The preparing flag also decides whether an answer belongs to this model. Values
 * are rebuilt whole in refresh(), which runs on each change of count or flag.
 */
#include "DiagnosticsSectionModel.h"

#include "features/settings/exports/DiagnosticSummaries.h"
#include "features/support/store/DiagnosticsStore.h"
#include "features/support/store/PrivateFiles.h"
#include "shell/SettingsToaster.h"
#include "ui/controls/SaveDestination.h"

#include <QCoreApplication>

namespace fenlark::support {

namespace {

// Holds no data. It lends the texts below a translation context, and changing that context string
// would part them from their translations.
struct Diagnostics
{
    Q_DECLARE_TR_FUNCTIONS(fenlark::support::Diagnostics)
};

} // namespace

DiagnosticsSectionModel::DiagnosticsSectionModel(QObject *parent)
    : SectionObject(parent)
{
    refresh();
}

DiagnosticsSectionModel::~DiagnosticsSectionModel() = default;

void DiagnosticsSectionModel::setDiagnostics(DiagnosticSummaries *diagnostics)
{
    if (diagnostics == m_diagnostics)
        return;
    // Without this the former object's signals would go on changing this model.
    if (m_diagnostics)
        m_diagnostics->disconnect(this);
    m_diagnostics = diagnostics;
    if (m_diagnostics) {
        connect(m_diagnostics, &DiagnosticSummaries::countChanged, this, &DiagnosticsSectionModel::refresh);
        // Qt clears QPointers before it emits destroyed, so refresh() already sees null here and
        // falls back to a count of 0.
        connect(m_diagnostics, &QObject::destroyed, this, &DiagnosticsSectionModel::refresh);
        connect(m_diagnostics, &DiagnosticSummaries::exportPrepared, this, [this](const QString &path) {
            // An export this model did not ask for, or one already answered, is ignored.
            if (!m_isPreparing)
                return;
            // The path is stored before the signal goes out, as a handler may call saveExportTo()
            // at once.
            m_preparedPath = path;
            setPreparing(false);
            Q_EMIT saveAsRequested();
        });
        connect(m_diagnostics, &DiagnosticSummaries::exportFailed, this, [this] {
            if (!m_isPreparing)
                return;
            setPreparing(false);
            if (m_toaster)
                m_toaster->show(Diagnostics::tr("Could not export diagnostics"),
                                Diagnostics::tr("The local diagnostic summaries file could not be prepared."), true);
        });
    }
    Q_EMIT inputsChanged();
    refresh();
}

void DiagnosticsSectionModel::setToaster(shell::SettingsToaster *toaster)
{
    if (toaster == m_toaster)
        return;
    m_toaster = toaster;
    Q_EMIT inputsChanged();
}

void DiagnosticsSectionModel::refresh()
{
    const int count = m_diagnostics ? m_diagnostics->count() : 0;
    DiagnosticsSectionValues v;
    v.countText = Diagnostics::tr("%1 of %2 stored on this computer. Financial data, names, emails, account IDs, and "
                                  "transaction content are excluded.")
                      .arg(count)
                      .arg(DiagnosticSummaries::kLimit);
    v.hasRecords = count > 0;
    v.isPreparing = m_isPreparing;
    set(std::move(v));
}

void DiagnosticsSectionModel::setPreparing(bool preparing)
{
    m_isPreparing = preparing;
    refresh();
}

QString DiagnosticsSectionModel::exportFileName() const
{
    return QString::fromLatin1(DiagnosticsStore::kExportFileName);
}

QUrl DiagnosticsSectionModel::suggestedFile() const
{
    return ui::SaveDestination::suggestedFile(exportFileName());
}

QUrl DiagnosticsSectionModel::suggestedFolder() const
{
    return QUrl::fromLocalFile(ui::SaveDestination::suggestedFolder());
}

void DiagnosticsSectionModel::exportSummaries()
{
    if (!m_diagnostics || !values().hasRecords || m_isPreparing)
        return;
    // Forgets the previous export, so saveExportTo() refuses until the new file is ready.
    m_preparedPath.clear();
    // The flag must be up before the request: an answer that came during prepareExport() would
    // otherwise be dropped by the checks in setDiagnostics().
    setPreparing(true);
    m_diagnostics->prepareExport();
}

bool DiagnosticsSectionModel::saveExportTo(const QUrl &destination)
{
    if (m_preparedPath.isEmpty())
        return false;
    const std::optional<QString> path =
        ui::SaveDestination::pathOf(destination, exportFileName(), ui::SaveDestination::suggestedFolder());
    // The prepared path is kept whether or not this works, so the same export can be saved again
    // to another place. Without a local path the replacement is not tried, and the toast below
    // picks its text by that.
    if (path && replaceFileWith(*path, m_preparedPath))
        return true;
    if (m_toaster)
        m_toaster->show(Diagnostics::tr("Could not export diagnostics"),
                        path ? Diagnostics::tr("The diagnostic summaries could not be saved there. Any file that was there is unchanged.")
                             : ui::SaveDestination::notLocalText(),
                        true);
    return false;
}

// Does not refresh by itself; the count line follows when countChanged arrives.
void DiagnosticsSectionModel::deleteSummaries()
{
    if (m_diagnostics)
        m_diagnostics->deleteLocalData();
}

} // namespace fenlark::support
