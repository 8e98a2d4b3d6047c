#pragma once

#include "backend/records/RecurringSeriesItem.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::recurring {

class RecurringStore;

// What a recurring side panel's host shares: once its view is complete and has the store, the
// toaster and a series' id (the id may come later), it makes the panel's model for the series as
// the store lists it at that moment, which the panel then keeps. A series the store does not list
// makes no model and reads as missing. Main thread.
class RecurringPanelHost : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_MOC_INCLUDE("features/recurring/store/RecurringStore.h")
    Q_MOC_INCLUDE("shell/SettingsToaster.h")
    Q_PROPERTY(fenlark::recurring::RecurringStore *store READ store WRITE setStore NOTIFY inputsChanged FINAL)
    Q_PROPERTY(fenlark::shell::SettingsToaster *toaster READ toaster WRITE setToaster NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString seriesId READ seriesId WRITE setSeriesId NOTIFY inputsChanged FINAL)
    Q_PROPERTY(bool isMissing READ isMissing NOTIFY modelChanged FINAL)

public:
    RecurringStore *store() const;
    void setStore(RecurringStore *store);
    shell::SettingsToaster *toaster() const;
    void setToaster(shell::SettingsToaster *toaster);
    const QString &seriesId() const { return m_seriesId; }
    void setSeriesId(const QString &seriesId);
    bool isMissing() const { return m_isMissing; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void inputsChanged();
    void modelChanged();

protected:
    explicit RecurringPanelHost(QObject *parent = nullptr);

    // Makes the model for the listed series; called once at most.
    virtual void make(const records::RecurringSeriesItem &series) = 0;
    // The made model, unparented, goes a turn after its host: the panel's views, which go with
    // the host's view, still read it while they are taken down.
    static void releaseLater(QObject *model);

private:
    void build();

    QPointer<RecurringStore> m_store;
    QPointer<shell::SettingsToaster> m_toaster;
    QString m_seriesId;
    bool m_isMissing = false;
    bool m_isComplete = false;
    bool m_isBuilt = false;
};

} // namespace fenlark::recurring
