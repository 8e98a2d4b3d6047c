#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::support {

class SoftwareUpdates;

// The settings section of the in-app updater: the version row with its last-check status and
// "Check now", and the two switches, each enabled only where the updater can act on it.
class UpdatesSectionModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/support/exports/SoftwareUpdates.h")
    Q_PROPERTY(fenlark::support::SoftwareUpdates *updates READ updates WRITE setUpdates NOTIFY changed FINAL)
    Q_PROPERTY(QString versionTitle READ versionTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed FINAL)
    Q_PROPERTY(bool canCheckNow READ canCheckNow NOTIFY changed FINAL)
    Q_PROPERTY(bool checksOn READ checksOn NOTIFY changed FINAL)
    Q_PROPERTY(bool checksEnabled READ checksEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool downloadsOn READ downloadsOn NOTIFY changed FINAL)
    Q_PROPERTY(bool downloadsEnabled READ downloadsEnabled NOTIFY changed FINAL)
    Q_PROPERTY(QString downloadsDescription READ downloadsDescription NOTIFY changed FINAL)

public:
    explicit UpdatesSectionModel(QObject *parent = nullptr);
    ~UpdatesSectionModel() override;

    SoftwareUpdates *updates() const { return m_updates; }
    void setUpdates(SoftwareUpdates *updates);

    QString versionTitle() const; // "Fenlark 0.1.0 (1)"
    QString statusText() const;
    bool canCheckNow() const;
    bool checksOn() const;
    bool checksEnabled() const;
    bool downloadsOn() const;
    bool downloadsEnabled() const;
    QString downloadsDescription() const;

    // Each time the section shows: the dates may have changed while it was hidden.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void checkNow();
    Q_INVOKABLE void setChecks(bool on);
    Q_INVOKABLE void setDownloads(bool on);

Q_SIGNALS:
    void changed();

private:
    QPointer<SoftwareUpdates> m_updates;
};

} // namespace fenlark::support
