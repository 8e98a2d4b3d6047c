#pragma once

#include "features/settings/exports/SoftwareUpdates.h"
#include "features/support/rules/BuildSettings.h"
#include "features/support/rules/UpdateRules.h"
#include "platform/updates/UpdateFramework.h"

#include <functional>
#include <memory>

class QSettings;

namespace fenlark::updates {
class UpdateFramework;
}

namespace fenlark::support {

// The program's side of in-app updates. Whether they are set up is decided once: the build
// names a feed and a signing key and the platform has a framework. Then the framework is
// started, its four states are mirrored (each value on a later turn of the event loop), and
// each cycle's outcome keeps the dates of the last check that reached the feed and of the last
// that failed after it. A framework without dialogs of its own hands over what a check found,
// which is kept for the window's sheet until dismissed. Not set up, everything stays off and
// does nothing.
class AppUpdater : public SoftwareUpdates
{
    Q_OBJECT

public:
    static constexpr auto kLastSuccessKey = "FLMacLastSuccessfulUpdateCheck";
    static constexpr auto kLastFailureKey = "FLMacLastFailedUpdateCheck";

    struct Dependencies
    {
        std::unique_ptr<updates::UpdateFramework> framework; // none on this platform
        BuildSettings build;
        QSettings *settings = nullptr;    // none: no dates are kept
        std::function<QDateTime()> now;   // none: the clock
    };

    explicit AppUpdater(Dependencies dependencies, QObject *parent = nullptr);
    ~AppUpdater() override;

    bool isConfigured() const override { return m_configured; }
    bool canCheckForUpdates() const override { return m_canCheck; }
    bool automaticallyChecksForUpdates() const override { return m_autoChecks; }
    bool automaticallyDownloadsUpdates() const override { return m_autoDownloads; }
    bool allowsAutomaticUpdates() const override { return m_allowsAutomatic; }
    QDateTime lastSuccessfulCheck() const override { return m_lastSuccess; }
    QDateTime lastFailedCheck() const override { return m_lastFailure; }
    QString versionLabel() const override;
    bool installsUpdates() const override;
    bool hasNotice() const override { return m_notice.has_value(); }
    QString noticeTitle() const override;
    QString noticeMessage() const override;
    QUrl noticeDownloadUrl() const override;

    void checkForUpdates() override;
    void setAutomaticallyChecksForUpdates(bool on) override;
    void setAutomaticallyDownloadsUpdates(bool on) override;
    void reloadCheckDates() override;
    void dismissNotice() override;
    bool openDownload() override;

    void recordCheckOutcome(CheckOutcome outcome);

private:
    void mirror(updates::UpdaterState state, bool value);

    Dependencies m_deps;
    bool m_configured = false;
    bool m_canCheck = false;
    bool m_autoChecks = false;
    bool m_autoDownloads = false;
    bool m_allowsAutomatic = false;
    QDateTime m_lastSuccess;
    QDateTime m_lastFailure;
    bool m_feedLoadedThisCycle = false;
    std::optional<updates::UpdateNotice> m_notice;
};

} // namespace fenlark::support
