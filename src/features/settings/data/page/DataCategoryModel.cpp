/*
 * Carries the export rows' actions to the settings store and passes the store's exporting signal
 * on as the model's own changed signal.
 */
#include "features/settings/data/page/DataCategoryModel.h"

#include "features/settings/store/SettingsStore.h"

namespace fenlark::settings {

DataCategoryModel::DataCategoryModel(QObject *parent)
    : QObject(parent)
{
}

DataCategoryModel::~DataCategoryModel() = default;

void DataCategoryModel::setStore(SettingsStore *store)
{
    if (store == m_store)
        return;
    // Without this the previous store would go on announcing its exports through this model.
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

bool DataCategoryModel::isExporting() const
{
    return m_store && m_store->isExporting();
}

void DataCategoryModel::startExport(ExportKind kind)
{
    if (kind == ExportKind::None || csvDisabled() || !m_store)
        return;
    // Recorded and announced before the store is called, so that when its exporting signal arrives
    // the right row turns busy.
    m_exportKind = kind;
    Q_EMIT changed();
    if (kind == ExportKind::Json)
        m_store->exportJSONBackup();
    else
        m_store->exportCSV();
}

SettingsStore *DataCategoryModel::store() const
{
    return m_store;
}

} // namespace fenlark::settings
