#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::recurring {

class RecurringLinkPanelModel;
class RecurringStore;

// Makes the link panel's model once its page has set the store, the toaster and the source
// series' id (also when the id comes after the host is made): the series as the store lists it at
// that moment. A series the store no longer lists makes no model and reads as missing. Main thread.
class RecurringLinkPanelHost : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_MOC_INCLUDE("features/recurring/link/RecurringLinkPanelModel.h")
    Q_MOC_INCLUDE("features/recurring/store/RecurringStore.h")
    Q_MOC_INCLUDE("shell/SettingsToaster.h")
    Q_PROPERTY(fenlark::recurring::RecurringStore *store READ store WRITE setStore NOTIFY inputsChanged FINAL)
    Q_PROPERTY(fenlark::shell::SettingsToaster *toaster READ toaster WRITE setToaster NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString seriesId READ seriesId WRITE setSeriesId NOTIFY inputsChanged FINAL)
    Q_PROPERTY(fenlark::recurring::RecurringLinkPanelModel *model READ model NOTIFY modelChanged FINAL)
    Q_PROPERTY(bool isMissing READ isMissing NOTIFY modelChanged FINAL)

public:
    explicit RecurringLinkPanelHost(QObject *parent = nullptr);
    ~RecurringLinkPanelHost() override;

    RecurringStore *store() const;
    void setStore(RecurringStore *store);
    shell::SettingsToaster *toaster() const;
    void setToaster(shell::SettingsToaster *toaster);
    const QString &seriesId() const { return m_seriesId; }
    void setSeriesId(const QString &seriesId);
    RecurringLinkPanelModel *model() const { return m_model; }
    bool isMissing() const { return m_isMissing; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void inputsChanged();
    void modelChanged();

private:
    void build();

    QPointer<RecurringStore> m_store;
    QPointer<shell::SettingsToaster> m_toaster;
    QString m_seriesId;
    RecurringLinkPanelModel *m_model = nullptr;
    bool m_isMissing = false;
    bool m_isComplete = false;
};

} // namespace fenlark::recurring
