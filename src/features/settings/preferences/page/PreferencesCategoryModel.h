#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AppLock;
}
namespace fenlark::assistant {
class Assistant;
}

namespace fenlark::settings {

class SettingsStore;

// The preferences category apart from its notification sections: the theme choice sent to the
// server, the currency line naming the currency full amounts are written in, the app lock row
// and the assistant's entry. Every part it is given may be absent (renders, tests).
class PreferencesCategoryModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/settings/store/SettingsStore.h")
    Q_MOC_INCLUDE("shell/AppLock.h")
    Q_MOC_INCLUDE("features/assistant/exports/Assistant.h")
    Q_PROPERTY(fenlark::settings::SettingsStore *store READ store WRITE setStore NOTIFY partsChanged FINAL)
    Q_PROPERTY(fenlark::shell::AppLock *appLock READ appLock WRITE setAppLock NOTIFY partsChanged FINAL)
    Q_PROPERTY(fenlark::assistant::Assistant *assistant READ assistant WRITE setAssistant NOTIFY partsChanged FINAL)
    Q_PROPERTY(QString currencyCode READ currencyCode CONSTANT FINAL)
    Q_PROPERTY(QString regionalDescription READ regionalDescription CONSTANT FINAL)
    Q_PROPERTY(QString appLockTitle READ appLockTitle CONSTANT FINAL)
    Q_PROPERTY(QString appLockSwitchLabel READ appLockSwitchLabel CONSTANT FINAL)
    Q_PROPERTY(QString appLockDescription READ appLockDescription NOTIFY appLockChanged FINAL)
    Q_PROPERTY(bool appLockOn READ appLockOn NOTIFY appLockChanged FINAL)
    Q_PROPERTY(bool appLockSwitchEnabled READ appLockSwitchEnabled NOTIFY appLockChanged FINAL)
    Q_PROPERTY(bool showsAssistantRow READ showsAssistantRow NOTIFY assistantChanged FINAL)
    Q_PROPERTY(QString assistantDescription READ assistantDescription NOTIFY assistantChanged FINAL)

public:
    explicit PreferencesCategoryModel(QObject *parent = nullptr);
    ~PreferencesCategoryModel() override;

    SettingsStore *store() const;
    void setStore(SettingsStore *store);
    shell::AppLock *appLock() const;
    void setAppLock(shell::AppLock *lock);
    assistant::Assistant *assistant() const;
    void setAssistant(assistant::Assistant *assistant);

    QString currencyCode() const;
    QString regionalDescription() const;
    QString appLockTitle() const;
    QString appLockSwitchLabel() const;
    QString appLockDescription() const;
    bool appLockOn() const;
    bool appLockSwitchEnabled() const;
    bool showsAssistantRow() const;
    QString assistantDescription() const;

    // A stored preference other than the three reads as "system".
    Q_INVOKABLE static QString themeSelection(const QString &stored);
    // Sends the choice to the server; a failure reaches the page through the store's error.
    Q_INVOKABLE void sendTheme(const QString &preference);
    Q_INVOKABLE void setAppLockEnabled(bool enabled);
    // Each time the category shows: the lock follows what this computer offers now.
    Q_INVOKABLE void appeared();

Q_SIGNALS:
    void partsChanged();
    void appLockChanged();
    void assistantChanged();

private:
    QPointer<SettingsStore> m_store;
    QPointer<shell::AppLock> m_appLock;
    QPointer<assistant::Assistant> m_assistant;
    QMetaObject::Connection m_appLockConnection;
    QMetaObject::Connection m_assistantConnection;
};

} // namespace fenlark::settings
