/*
 * Keeps the state of the export and import rows for QML and builds addresses on the website's
 * origin. Each setter ignores an unchanged value and otherwise emits the shared changed signal, to
 * which the store's exporting signal is wired as well. startExport records the kind and then calls
 * the store, whose isExporting decides whether a row is busy.
 */
#include "features/settings/data/DataCategoryModel.h"

#include "features/settings/store/SettingsStore.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::settings {

DataCategoryModel::DataCategoryModel(QObject *parent)
    : QObject(parent)
{
}

DataCategoryModel::~DataCategoryModel() = default;

void DataCategoryModel::setShell(shell::AuthenticatedShell *shell)
{
    if (shell == m_shell)
        return;
    m_shell = shell;
    // A null shell leaves the last origin in place, so webAddress goes on answering with it.
    if (shell)
        m_origin = shell->features().services().websiteOrigin;
    Q_EMIT changed();
}

void DataCategoryModel::setStore(SettingsStore *store)
{
    if (store == m_store)
        return;
    disconnect(m_storeConnection);
    m_store = store;
    if (store)
        m_storeConnection = connect(store, &SettingsStore::isExportingChanged, this, &DataCategoryModel::changed);
    Q_EMIT changed();
}

void DataCategoryModel::setLocked(bool locked)
{
    if (locked == m_isLocked)
        return;
    m_isLocked = locked;
    Q_EMIT changed();
}

void DataCategoryModel::setWebsiteOrigin(const QUrl &origin)
{
    if (origin == m_origin)
        return;
    m_origin = origin;
    Q_EMIT changed();
}

bool DataCategoryModel::isExporting() const
{
    return m_store && m_store->isExporting();
}

void DataCategoryModel::startExport(ExportKind kind)
{
    if (kind == ExportKind::None || csvDisabled() || !m_store)
        return;
    m_exportKind = kind;
    Q_EMIT changed();
    if (kind == ExportKind::Json)
        m_store->exportJSONBackup();
    else
        m_store->exportCSV();
}

QUrl DataCategoryModel::webAddress(const QString &path) const
{
    // The path must begin with a slash: "help" gives an empty URL, while "/help" takes the place
    // of the origin's own path.
    if (m_origin.scheme() != QLatin1String("https") || m_origin.host().isEmpty() || !path.startsWith(QLatin1Char('/')))
        return {};
    QUrl address = m_origin;
    address.setPath(path);
    return address;
}

} // namespace fenlark::settings
