/*
 * Gives QML the busy and disabled flags of the import and export rows. The flags are not stored:
 * each is worked out on reading from the lock, the store's running export and the last kind
 * started, and one changed signal covers them all.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::settings {

class SettingsStore;

// The connections-and-data category's import and export rows: which export row is busy and
// which rows are off limits, from the store's one running export and the kind started last
// here.
class DataCategoryModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/settings/store/SettingsStore.h")
    Q_PROPERTY(fenlark::settings::SettingsStore *store READ store WRITE setStore NOTIFY changed FINAL)
    Q_PROPERTY(bool isLocked READ isLocked WRITE setLocked NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::settings::DataCategoryModel::ExportKind exportKind READ exportKind NOTIFY changed FINAL)
    Q_PROPERTY(bool importDisabled READ importDisabled NOTIFY changed FINAL)
    Q_PROPERTY(bool csvBusy READ csvBusy NOTIFY changed FINAL)
    Q_PROPERTY(bool csvDisabled READ csvDisabled NOTIFY changed FINAL)
    Q_PROPERTY(bool jsonBusy READ jsonBusy NOTIFY changed FINAL)
    Q_PROPERTY(bool jsonDisabled READ jsonDisabled NOTIFY changed FINAL)

public:
    // None holds until the first export is started here; startExport ignores it as an argument.
    enum class ExportKind { None, Csv, Json };
    Q_ENUM(ExportKind)

    explicit DataCategoryModel(QObject *parent = nullptr);
    ~DataCategoryModel() override;

    SettingsStore *store() const;
    void setStore(SettingsStore *store);
    bool isLocked() const { return m_isLocked; }
    void setLocked(bool locked);
    ExportKind exportKind() const { return m_exportKind; }

    // A running export does not hold back the import; only the lock does.
    bool importDisabled() const { return m_isLocked; }
    // The kind stays set after an export ends, so it counts only while the store is exporting.
    // With a JSON export running, jsonBusy is true, csvBusy is false and both rows are disabled.
    bool csvBusy() const { return isExporting() && m_exportKind == ExportKind::Csv; }
    bool csvDisabled() const { return m_isLocked || isExporting(); }
    bool jsonBusy() const { return isExporting() && m_exportKind == ExportKind::Json; }
    bool jsonDisabled() const { return m_isLocked || isExporting(); }

    Q_INVOKABLE void startExport(fenlark::settings::DataCategoryModel::ExportKind kind);

Q_SIGNALS:
    void changed();

private:
    bool isExporting() const;

    // Turns null by itself when the store is destroyed, after which isExporting answers false.
    QPointer<SettingsStore> m_store;
    QMetaObject::Connection m_storeConnection;
    bool m_isLocked = false;
    ExportKind m_exportKind = ExportKind::None;
};

} // namespace fenlark::settings
