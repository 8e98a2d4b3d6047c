#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QDateTime;

namespace fenlark::shell {
class SessionPageStores;
class SettingsToaster;
}

namespace fenlark::settings {

class SettingsStore;

// The deletion category: the row that schedules the account's deletion or, once scheduled, shows
// its date and leads to the page's cancel confirmation. Main thread only.
class SettingsDeletionModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_MOC_INCLUDE("shell/SessionPageStores.h")
    Q_MOC_INCLUDE("shell/SettingsToaster.h")
    Q_PROPERTY(fenlark::shell::SessionPageStores *stores READ stores WRITE setStores NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::shell::SettingsToaster *toaster READ toaster WRITE setToaster NOTIFY changed FINAL)
    Q_PROPERTY(bool isScheduled READ isScheduled NOTIFY changed FINAL)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed FINAL)
    Q_PROPERTY(QString rowTitle READ rowTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString rowDescription READ rowDescription NOTIFY changed FINAL)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY changed FINAL)

public:
    explicit SettingsDeletionModel(QObject *parent = nullptr);

    // Made in a view, it reads its engine's clock.
    void classBegin() override;
    void componentComplete() override {}
    ~SettingsDeletionModel() override;

    shell::SessionPageStores *stores() const;
    void setStores(shell::SessionPageStores *stores);
    shell::SettingsToaster *toaster() const;
    void setToaster(shell::SettingsToaster *toaster);
    // The clock of the toast's fallback date.
    void setNow(std::function<QDateTime()> now);

    bool isScheduled() const;
    bool isBusy() const;
    QString rowTitle() const;
    QString rowDescription() const;
    QString buttonTitle() const;

    // The confirmation's "Schedule Deletion". A failure reaches the person as the page's toast of
    // the store's message; a success as this one, with the date the server set.
    Q_INVOKABLE void scheduleDeletion();

Q_SIGNALS:
    void changed();

private:
    QPointer<shell::SessionPageStores> m_stores;
    QPointer<SettingsStore> m_store;
    QPointer<shell::SettingsToaster> m_toaster;
    std::function<QDateTime()> m_now;
    QList<QMetaObject::Connection> m_wires;
};

} // namespace fenlark::settings
