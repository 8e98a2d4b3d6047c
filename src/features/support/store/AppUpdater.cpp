/*
 * Runs the update framework for the settings section and keeps what the section shows. The
 * framework's callbacks feed three things: dates of finished checks, which go to the settings
 * store and are read back from it, switch states, which are mirrored into members, and a notice.
 * The changed signal tells the section to read again. Without a framework or update settings
 * nothing is started, and requests to check or switch do nothing.
 */
#include "features/support/store/AppUpdater.h"

#include "features/support/rules/SupportTexts.h"
#include "platform/core/Clock.h"
#include "platform/updates/UpdateFramework.h"

#include <QDesktopServices>
#include <QMetaObject>
#include <QPointer>
#include <QSettings>

namespace fenlark::support {

namespace {

// The type is checked because toDateTime would also convert a string; a value stored as anything
// but a date counts as no date.
QDateTime storedDate(const QSettings *settings, const char *key)
{
    if (!settings)
        return {};
    const QVariant value = settings->value(QLatin1String(key));
    return value.typeId() == QMetaType::QDateTime ? value.toDateTime() : QDateTime();
}

} // namespace

// m_configured is true only with a framework, so methods that test it may use the pointer without
// a check of their own. It is computed from m_deps, which must therefore be declared before it.
AppUpdater::AppUpdater(Dependencies dependencies, QObject *parent)
    : SoftwareUpdates(parent)
    , m_deps(std::move(dependencies))
    , m_configured(m_deps.framework && m_deps.build.hasUpdateSettings())
{
    if (!m_configured)
        return;
    // The callbacks hold a guarded pointer, so one that arrives after this object is gone does
    // nothing.
    QPointer<AppUpdater> self(this);
    updates::UpdateFramework::Delegate delegate;
    delegate.feedLoaded = [self] {
        if (self)
            self->m_feedLoadedThisCycle = true;
    };
    delegate.cycleFinished = [self](std::optional<updates::CycleError> error) {
        if (!self)
            return;
        const CheckOutcome outcome = classifyCycle(self->m_feedLoadedThisCycle, error);
        // The flag belongs to one cycle. Left set, it would make the next cycle count as having
        // reached the feed even if it failed to load it.
        self->m_feedLoadedThisCycle = false;
        self->recordCheckOutcome(outcome);
    };
    delegate.notice = [self](const updates::UpdateNotice &notice) {
        if (!self)
            return;
        self->m_notice = notice;
        Q_EMIT self->changed();
    };
    m_deps.framework->start(std::move(delegate));
    m_deps.framework->observe([self](updates::UpdaterState state, bool value) {
        // Even the first values arrive on a later turn, as the framework's observations do.
        QMetaObject::invokeMethod(self.data(), [self, state, value] {
            if (self)
                self->mirror(state, value);
        }, Qt::QueuedConnection);
    });
    // Brings in the dates that earlier runs left in the settings.
    reloadCheckDates();
}

AppUpdater::~AppUpdater() = default;

QString AppUpdater::versionLabel() const
{
    return appVersionLabel(m_deps.build);
}

bool AppUpdater::installsUpdates() const
{
    // The first test also keeps a null framework from being used. The true it gives has no effect
    // on the downloads text, which says first that updates aren't set up.
    return !m_configured || m_deps.framework->installsUpdates();
}

QString AppUpdater::noticeTitle() const
{
    return m_notice ? updateNoticeTitle(*m_notice) : QString();
}

QString AppUpdater::noticeMessage() const
{
    return m_notice ? updateNoticeMessage(*m_notice, versionLabel()) : QString();
}

QUrl AppUpdater::noticeDownloadUrl() const
{
    return m_notice && m_notice->kind == updates::UpdateNotice::Kind::Available ? m_notice->update.downloadUrl : QUrl();
}

void AppUpdater::dismissNotice()
{
    if (!m_notice)
        return;
    m_notice.reset();
    Q_EMIT changed();
}

bool AppUpdater::openDownload()
{
    // With no notice, or one that isn't about an available update, the URL is empty; its scheme
    // then isn't https and the call returns false.
    const QUrl url = noticeDownloadUrl();
    // The feed offers only https pages; nothing else is handed to the desktop.
    if (url.scheme() != QLatin1String("https") || !QDesktopServices::openUrl(url))
        return false;
    // Reached only once the desktop has taken the link, so a failed attempt leaves the notice up
    // for another try.
    dismissNotice();
    return true;
}

void AppUpdater::checkForUpdates()
{
    if (m_configured)
        m_deps.framework->checkForUpdates();
}

void AppUpdater::setAutomaticallyChecksForUpdates(bool on)
{
    if (m_configured)
        m_deps.framework->setAutomaticallyChecksForUpdates(on);
}

void AppUpdater::setAutomaticallyDownloadsUpdates(bool on)
{
    if (m_configured)
        m_deps.framework->setAutomaticallyDownloadsUpdates(on);
}

void AppUpdater::reloadCheckDates()
{
    const QDateTime success = m_configured ? storedDate(m_deps.settings, kLastSuccessKey) : QDateTime();
    const QDateTime failure = m_configured ? storedDate(m_deps.settings, kLastFailureKey) : QDateTime();
    // The section calls this each time it appears; unchanged dates send no signal and cause no
    // needless refresh.
    if (success == m_lastSuccess && failure == m_lastFailure)
        return;
    m_lastSuccess = success;
    m_lastFailure = failure;
    Q_EMIT changed();
}

void AppUpdater::recordCheckOutcome(CheckOutcome outcome)
{
    // Without a settings store nothing is recorded, and the reload below finds no dates.
    if (m_deps.settings) {
        const QDateTime now = m_deps.now ? m_deps.now() : platform::systemClock()->nowUtc();
        switch (outcome) {
        case CheckOutcome::ReachedFeed:
            m_deps.settings->setValue(QLatin1String(kLastSuccessKey), now);
            // Reaching the feed clears the failure, so a failure date on record is from a check
            // after the last success.
            m_deps.settings->remove(QLatin1String(kLastFailureKey));
            break;
        // The last success stays, so the status text can give both dates.
        case CheckOutcome::Failed:
            m_deps.settings->setValue(QLatin1String(kLastFailureKey), now);
            break;
        case CheckOutcome::Other:
            break;
        }
    }
    reloadCheckDates();
}

void AppUpdater::mirror(updates::UpdaterState state, bool value)
{
    // Points at the member that mirrors this state, so one comparison and one signal serve all
    // four. It stays null for a state not listed, which is then ignored.
    bool *field = nullptr;
    switch (state) {
    case updates::UpdaterState::CanCheckForUpdates: field = &m_canCheck; break;
    case updates::UpdaterState::AutomaticallyChecksForUpdates: field = &m_autoChecks; break;
    case updates::UpdaterState::AutomaticallyDownloadsUpdates: field = &m_autoDownloads; break;
    case updates::UpdaterState::AllowsAutomaticUpdates: field = &m_allowsAutomatic; break;
    }
    if (!field || *field == value)
        return;
    *field = value;
    Q_EMIT changed();
}

} // namespace fenlark::support
