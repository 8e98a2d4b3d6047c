#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace fenlark::support {

// The in-app updater as other features see it: whether updates are set up in this build, the
// update framework's mirrored settings and states, and when a check last reached the feed or
// failed. Provided through the feature registry. Main thread only.
class SoftwareUpdates : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Support provides the updater.")
    Q_PROPERTY(bool isConfigured READ isConfigured CONSTANT FINAL)
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY changed FINAL)
    Q_PROPERTY(bool automaticallyChecksForUpdates READ automaticallyChecksForUpdates NOTIFY changed FINAL)
    Q_PROPERTY(bool automaticallyDownloadsUpdates READ automaticallyDownloadsUpdates NOTIFY changed FINAL)
    Q_PROPERTY(bool allowsAutomaticUpdates READ allowsAutomaticUpdates NOTIFY changed FINAL)
    // Invalid when there is none.
    Q_PROPERTY(QDateTime lastSuccessfulCheck READ lastSuccessfulCheck NOTIFY changed FINAL)
    Q_PROPERTY(QDateTime lastFailedCheck READ lastFailedCheck NOTIFY changed FINAL)
    // "0.1.0 (1)": the build's version and build number.
    Q_PROPERTY(QString versionLabel READ versionLabel CONSTANT FINAL)
    // The framework downloads and installs updates itself; else the package manager does.
    Q_PROPERTY(bool installsUpdates READ installsUpdates CONSTANT FINAL)
    // What the last check has to show (an update, or how a check the person asked for ended)
    // until it is dismissed.
    Q_PROPERTY(bool hasNotice READ hasNotice NOTIFY changed FINAL)
    Q_PROPERTY(QString noticeTitle READ noticeTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString noticeMessage READ noticeMessage NOTIFY changed FINAL)
    // The offered update's page or package; empty for other notices.
    Q_PROPERTY(QUrl noticeDownloadUrl READ noticeDownloadUrl NOTIFY changed FINAL)

public:
    explicit SoftwareUpdates(QObject *parent = nullptr);
    ~SoftwareUpdates() override;

    virtual bool isConfigured() const = 0;
    virtual bool canCheckForUpdates() const = 0;
    virtual bool automaticallyChecksForUpdates() const = 0;
    virtual bool automaticallyDownloadsUpdates() const = 0;
    virtual bool allowsAutomaticUpdates() const = 0;
    virtual QDateTime lastSuccessfulCheck() const = 0;
    virtual QDateTime lastFailedCheck() const = 0;
    virtual QString versionLabel() const = 0;
    virtual bool installsUpdates() const = 0;
    virtual bool hasNotice() const = 0;
    virtual QString noticeTitle() const = 0;
    virtual QString noticeMessage() const = 0;
    virtual QUrl noticeDownloadUrl() const = 0;

    // Each does nothing where updates are not set up.
    Q_INVOKABLE virtual void checkForUpdates() = 0;
    // Asks the framework; the mirrored value follows when it tells back.
    Q_INVOKABLE virtual void setAutomaticallyChecksForUpdates(bool on) = 0;
    Q_INVOKABLE virtual void setAutomaticallyDownloadsUpdates(bool on) = 0;
    // Reads the check dates again from the preferences.
    Q_INVOKABLE virtual void reloadCheckDates() = 0;
    Q_INVOKABLE virtual void dismissNotice() = 0;
    // Opens the offered update's download in the browser; false when none could open it.
    Q_INVOKABLE virtual bool openDownload() = 0;

Q_SIGNALS:
    void changed();
};

} // namespace fenlark::support
