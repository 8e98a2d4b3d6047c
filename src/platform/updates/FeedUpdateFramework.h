#pragma once

#include "platform/core/Clock.h"
#include "platform/updates/UpdateFramework.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace fenlark::updates {

// The update framework of this platform. It reads the signed feed (UpdateFeed.h) at the build's
// address over HTTPS with Qt Network, checks its signature with the build's key and compares its
// newest version with the running one. It installs nothing: an update is handed to the app to
// show with its notes and download link, and the system's package manager installs it.
//
// Checks the person asks for end with a notice (the update, "up to date", or why it could not
// check); automatic ones, once a day while they are on, only when they find an update. A feed
// that is unreachable, unsigned, signed with another key or unreadable loads nothing and fails
// the cycle. The automatic-check choice and the time of the last check are kept in `settings`.
class FeedUpdateFramework : public QObject, public UpdateFramework
{
    Q_OBJECT

public:
    static constexpr auto kAutomaticChecksKey = "updates/automaticChecks";
    static constexpr auto kLastCheckKey = "updates/lastCheck";
    static constexpr qint64 kCheckIntervalMs = 24LL * 60 * 60 * 1000;
    static constexpr qint64 kMaxFeedBytes = 1024 * 1024;

    struct Options
    {
        FeedSettings feed;
        std::shared_ptr<const platform::Clock> clock = platform::systemClock();
        // Tests: a feed on the loopback address may be read over plain http.
        bool allowsLoopbackHttp = false;
        // Tests: automatic checks are due (nextAutomaticCheck) but never started by a timer.
        bool runsTimer = true;
    };

    explicit FeedUpdateFramework(Options options, QObject *parent = nullptr);
    ~FeedUpdateFramework() override;

    void start(Delegate delegate) override;
    void observe(std::function<void(UpdaterState, bool)> changed) override;
    void setAutomaticallyChecksForUpdates(bool on) override;
    void setAutomaticallyDownloadsUpdates(bool) override {}
    void checkForUpdates() override;
    bool installsUpdates() const override { return false; }

    // When the next automatic check is due; invalid while automatic checks are off or before start.
    QDateTime nextAutomaticCheck() const;
    // An automatic check, as its timer starts one.
    void checkAutomatically();
    bool isChecking() const { return m_checking; }

private:
    void check(bool asked);
    void finish(bool asked, const Expected<std::optional<AvailableUpdate>, FeedProblem> &outcome);
    void schedule();
    void tell(UpdaterState state, bool value) const;
    bool automaticChecks() const;
    bool mayFetch(const QUrl &url) const;

    Options m_options;
    Delegate m_delegate;
    std::function<void(UpdaterState, bool)> m_observer;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    bool m_started = false;
    bool m_checking = false;
};

} // namespace fenlark::updates
