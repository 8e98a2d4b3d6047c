#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::recurring {

class RecurringEditPanelModel;
class RecurringStore;
class RecurringStorePanelServices;

// Makes the edit panel's model once, when the view is complete and has a series' id (set with the
// store and the toaster): for the series as the store lists it at that moment, which the panel
// then keeps. A series the store does not list makes no model and reads as missing. Main thread.
class RecurringEditPanelHost : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_MOC_INCLUDE("features/recurring/panels/RecurringEditPanelModel.h")
    Q_MOC_INCLUDE("features/recurring/store/RecurringStore.h")
    Q_MOC_INCLUDE("shell/SettingsToaster.h")
    Q_PROPERTY(fenlark::recurring::RecurringStore *store READ store WRITE setStore NOTIFY inputsChanged FINAL)
    Q_PROPERTY(fenlark::shell::SettingsToaster *toaster READ toaster WRITE setToaster NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString seriesId READ seriesId WRITE setSeriesId NOTIFY inputsChanged FINAL)
    Q_PROPERTY(fenlark::recurring::RecurringEditPanelModel *model READ model NOTIFY modelChanged FINAL)
    Q_PROPERTY(bool isMissing READ isMissing NOTIFY modelChanged FINAL)

public:
    explicit RecurringEditPanelHost(QObject *parent = nullptr);
    ~RecurringEditPanelHost() override;

    RecurringStore *store() const;
    void setStore(RecurringStore *store);
    shell::SettingsToaster *toaster() const;
    void setToaster(shell::SettingsToaster *toaster);
    const QString &seriesId() const { return m_seriesId; }
    void setSeriesId(const QString &seriesId);
    RecurringEditPanelModel *model() const { return m_model; }
    bool isMissing() const { return m_isMissing; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void inputsChanged();
    void modelChanged();

private:
    // Makes the model where it is due: the view is complete, the id set, nothing made yet.
    void build();

    QPointer<RecurringStore> m_store;
    QPointer<shell::SettingsToaster> m_toaster;
    QString m_seriesId;
    std::unique_ptr<RecurringStorePanelServices> m_services;
    RecurringEditPanelModel *m_model = nullptr;
    bool m_isMissing = false;
    bool m_isComplete = false;
};

} // namespace fenlark::recurring
