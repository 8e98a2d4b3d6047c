#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
}

namespace fenlark::settings {

class SettingsStore;

// The connections-and-data category's import and export rows: which export row is busy and
// which rows are off limits, from the store's one running export and the kind started last
// here; and the addresses of the service's trust pages.
class DataCategoryModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/settings/store/SettingsStore.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    // The window whose settings give the website's origin.
    Q_PROPERTY(fenlark::shell::AuthenticatedShell *shell READ shell WRITE setShell NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::settings::SettingsStore *store READ store WRITE setStore NOTIFY changed FINAL)
    Q_PROPERTY(bool isLocked READ isLocked WRITE setLocked NOTIFY changed FINAL)
    // The service's website, an https origin.
    Q_PROPERTY(QUrl websiteOrigin READ websiteOrigin WRITE setWebsiteOrigin NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::settings::DataCategoryModel::ExportKind exportKind READ exportKind NOTIFY changed FINAL)
    Q_PROPERTY(bool importDisabled READ importDisabled NOTIFY changed FINAL)
    Q_PROPERTY(bool csvBusy READ csvBusy NOTIFY changed FINAL)
    Q_PROPERTY(bool csvDisabled READ csvDisabled NOTIFY changed FINAL)
    Q_PROPERTY(bool jsonBusy READ jsonBusy NOTIFY changed FINAL)
    Q_PROPERTY(bool jsonDisabled READ jsonDisabled NOTIFY changed FINAL)

public:
    enum class ExportKind { None, Csv, Json };
    Q_ENUM(ExportKind)

    explicit DataCategoryModel(QObject *parent = nullptr);
    ~DataCategoryModel() override;

    shell::AuthenticatedShell *shell() const { return m_shell; }
    void setShell(shell::AuthenticatedShell *shell);
    SettingsStore *store() const { return m_store; }
    void setStore(SettingsStore *store);
    bool isLocked() const { return m_isLocked; }
    void setLocked(bool locked);
    QUrl websiteOrigin() const { return m_origin; }
    void setWebsiteOrigin(const QUrl &origin);
    ExportKind exportKind() const { return m_exportKind; }

    bool importDisabled() const { return m_isLocked; }
    bool csvBusy() const { return isExporting() && m_exportKind == ExportKind::Csv; }
    bool csvDisabled() const { return m_isLocked || isExporting(); }
    bool jsonBusy() const { return isExporting() && m_exportKind == ExportKind::Json; }
    bool jsonDisabled() const { return m_isLocked || isExporting(); }

    Q_INVOKABLE void startExport(fenlark::settings::DataCategoryModel::ExportKind kind);
    // A path of the service's website on its origin; empty unless that origin is https.
    Q_INVOKABLE QUrl webAddress(const QString &path) const;

Q_SIGNALS:
    void changed();

private:
    bool isExporting() const;

    QPointer<shell::AuthenticatedShell> m_shell;
    QPointer<SettingsStore> m_store;
    QMetaObject::Connection m_storeConnection;
    bool m_isLocked = false;
    QUrl m_origin;
    ExportKind m_exportKind = ExportKind::None;
};

} // namespace fenlark::settings
