/*
 * Runs update checks as cycles, one at a time. A cycle starts from the timer or from a request,
 * passes through check(), which fetches the feed, and ends in finish(), which reports to the
 * delegate and sets the timer again. m_checking marks the time in between and keeps a second cycle
 * from starting. The `asked` flag travels the whole way, because it decides whether a failure or
 * "up to date" is shown. Nothing is checked before start().
 */
#include "platform/updates/FeedUpdateFramework.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>

#include <algorithm>
#include <limits>

namespace fenlark::updates {

FeedUpdateFramework::FeedUpdateFramework(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_network(std::make_unique<QNetworkAccessManager>())
{
    // Redirects are followed unless they lead from https to http. The address finally reached is
    // tested again when the reply finishes.
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &FeedUpdateFramework::checkAutomatically);
}

FeedUpdateFramework::~FeedUpdateFramework()
{
    if (m_reply)
        m_reply->abort();
}

void FeedUpdateFramework::start(Delegate delegate)
{
    m_delegate = std::move(delegate);
    m_started = true;
    tell(UpdaterState::CanCheckForUpdates, true);
    // With no earlier check on record the first one is due now, and the timer starts it from the
    // event loop rather than inside this call.
    schedule();
}

void FeedUpdateFramework::observe(std::function<void(UpdaterState, bool)> changed)
{
    m_observer = std::move(changed);
    // A new observer is told the current states at once, so it may be set before or after start().
    tell(UpdaterState::CanCheckForUpdates, m_started && !m_checking);
    tell(UpdaterState::AutomaticallyChecksForUpdates, automaticChecks());
    // Nothing is downloaded or installed here.
    tell(UpdaterState::AutomaticallyDownloadsUpdates, false);
    tell(UpdaterState::AllowsAutomaticUpdates, false);
}

bool FeedUpdateFramework::automaticChecks() const
{
    return !m_options.feed.settings || m_options.feed.settings->value(QLatin1String(kAutomaticChecksKey), true).toBool();
}

void FeedUpdateFramework::setAutomaticallyChecksForUpdates(bool on)
{
    if (m_options.feed.settings)
        m_options.feed.settings->setValue(QLatin1String(kAutomaticChecksKey), on);
    // The choice is read back rather than echoed: without settings it cannot be stored, and
    // automatic checks stay on.
    tell(UpdaterState::AutomaticallyChecksForUpdates, automaticChecks());
    schedule();
}

void FeedUpdateFramework::checkForUpdates()
{
    check(true);
}

void FeedUpdateFramework::checkAutomatically()
{
    if (automaticChecks())
        check(false);
}

QDateTime FeedUpdateFramework::nextAutomaticCheck() const
{
    if (!m_started || !automaticChecks())
        return {};
    const QDateTime now = m_options.clock->nowUtc();
    const QVariant last = m_options.feed.settings ? m_options.feed.settings->value(QLatin1String(kLastCheckKey)) : QVariant();
    // A missing or unreadable time means a check is due now. So does one in the future, which
    // would otherwise hold checks back after the clock was set back.
    if (last.typeId() != QMetaType::QDateTime || !last.toDateTime().isValid() || last.toDateTime() > now)
        return now;
    // A last check 10 hours ago makes the next one due in 14 hours; one 30 hours ago makes it due
    // now.
    return std::max(now, last.toDateTime().toUTC().addMSecs(kCheckIntervalMs));
}

void FeedUpdateFramework::schedule()
{
    m_timer.stop();
    const QDateTime due = nextAutomaticCheck();
    // No timer is set during a check; finish() calls this again once the check is over.
    if (!m_options.runsTimer || !due.isValid() || m_checking)
        return;
    // QTimer takes its wait as an int and it must not be negative, while the due time may have
    // passed since it was worked out.
    const qint64 wait = std::clamp<qint64>(m_options.clock->nowUtc().msecsTo(due), 0, std::numeric_limits<int>::max());
    m_timer.start(int(wait));
}

bool FeedUpdateFramework::mayFetch(const QUrl &url) const
{
    if (url.scheme() == QLatin1String("https") && !url.host().isEmpty())
        return true;
    return m_options.allowsLoopbackHttp && url.scheme() == QLatin1String("http") && QHostAddress(url.host()).isLoopback();
}

void FeedUpdateFramework::check(bool asked)
{
    if (!m_started || m_checking)
        return;
    m_checking = true;
    m_timer.stop();
    tell(UpdaterState::CanCheckForUpdates, false);
    // Recorded at the start, so a check that fails also puts the next automatic one off by a day.
    if (m_options.feed.settings)
        m_options.feed.settings->setValue(QLatin1String(kLastCheckKey), m_options.clock->nowUtc());
    const QUrl url = m_options.feed.feedUrl;
    if (!mayFetch(url)) {
        // Only a feed read over HTTPS is taken; the cycle ends on a later turn, as a fetch would.
        QMetaObject::invokeMethod(this, [this, asked] { finish(asked, Unexpected(FeedProblem::Unreachable)); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(30'000);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    m_reply = m_network->get(request);
    QNetworkReply *reply = m_reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        // Aborting makes the reply finish with an error, so a feed over 1 MiB ends as Unreachable.
        if (received > kMaxFeedBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, asked] {
        reply->deleteLater();
        // An error-free reply is not enough: the status must be 200, and the address after
        // redirects must still be one that may be fetched.
        const bool fetched = reply->error() == QNetworkReply::NoError
            && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200 && mayFetch(reply->url());
        if (!fetched) {
            finish(asked, Unexpected(FeedProblem::Unreachable));
            return;
        }
        finish(asked, readUpdateFeed(reply->read(kMaxFeedBytes), m_options.feed.publicKey, m_options.feed.runningVersion));
    });
}

// Tells the delegate in a fixed order: feed loaded, notice, cycle finished. The outcome has three
// cases: a problem, a feed without a newer version, or an update. An update gives a notice in any
// cycle, the other two only when the check was asked for.
void FeedUpdateFramework::finish(bool asked, const Expected<std::optional<AvailableUpdate>, FeedProblem> &outcome)
{
    // Cleared before schedule(), which sets no timer while a check is running.
    m_checking = false;
    std::optional<UpdateNotice> notice;
    std::optional<CycleError> error;
    if (!outcome) {
        error = CycleError::Failed;
        if (asked)
            notice = UpdateNotice{UpdateNotice::Kind::CouldNotCheck, {}, outcome.error()};
    } else {
        if (m_delegate.feedLoaded)
            m_delegate.feedLoaded();
        if (*outcome)
            notice = UpdateNotice{UpdateNotice::Kind::Available, **outcome, std::nullopt};
        else if (asked)
            notice = UpdateNotice{UpdateNotice::Kind::UpToDate, {}, std::nullopt};
        // Finding nothing newer also ends the cycle with an error value, even when no notice is
        // shown; an update ends it with none.
        if (!*outcome)
            error = CycleError::NoUpdateFound;
    }
    if (notice && m_delegate.notice)
        m_delegate.notice(*notice);
    if (m_delegate.cycleFinished)
        m_delegate.cycleFinished(error);
    tell(UpdaterState::CanCheckForUpdates, true);
    schedule();
}

void FeedUpdateFramework::tell(UpdaterState state, bool value) const
{
    if (m_observer)
        m_observer(state, value);
}

} // namespace fenlark::updates
