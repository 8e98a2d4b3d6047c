#include "backend/snapshots/OfflineSnapshotCache.h"

#include <QDir>
#include <QStandardPaths>

namespace fenlark::snapshots {

std::uint64_t OfflineSnapshotCache::State::revision(std::string_view key) const
{
    const auto found = revisions.find(key);
    return found == revisions.end() ? 0 : found->second;
}

bool OfflineSnapshotCache::State::isCurrent(const QUuid &ticketGeneration, std::string_view key, std::uint64_t ticketRevision)
{
    std::lock_guard guard(lock);
    return preparedScope && generation == ticketGeneration && revision(key) == ticketRevision;
}

OfflineSnapshotCache::OfflineSnapshotCache(std::shared_ptr<QSettings> settings, std::optional<QString> folder)
    : m_state(std::make_shared<State>())
    , m_folder(std::make_shared<SnapshotFolder>(QDir::cleanPath(folder.value_or(defaultFolder())).toStdString()))
    , m_settings(std::move(settings))
{
    if (m_folder->ensure())
        m_folder->removeUnfinishedWrites();
}

OfflineSnapshotCache::~OfflineSnapshotCache() = default;

QString OfflineSnapshotCache::defaultFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The runtime folder is the user's own (0700, checked by Qt); the temporary folder is shared.
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without either, no folder: the cache keeps its values in memory only.
    if (base.isEmpty())
        return {};
    return base + QStringLiteral("/OfflineSnapshots");
}

void OfflineSnapshotCache::prepare(const std::string &scope)
{
    std::lock_guard guard(m_state->lock);
    if (m_state->preparedScope == scope)
        return;
    const QString scopeText = QString::fromStdString(scope);
    std::optional<QString> remembered;
    if (m_settings->contains(QLatin1String(scopeSettingsKey)))
        remembered = m_settings->value(QLatin1String(scopeSettingsKey)).toString();
    else if (m_settings->contains(QLatin1String(legacyOwnerSettingsKey)))
        remembered = m_settings->value(QLatin1String(legacyOwnerSettingsKey)).toString();
    if (remembered != scopeText) {
        clear();
        m_settings->setValue(QLatin1String(scopeSettingsKey), scopeText);
        m_settings->sync();
    }
    m_state->preparedScope = scope;
}

void OfflineSnapshotCache::clear()
{
    std::lock_guard guard(m_state->lock);
    resetStateLocked();
    m_state->preparedScope.reset();
    m_settings->remove(QLatin1String(scopeSettingsKey));
    m_settings->remove(QLatin1String(legacyOwnerSettingsKey));
    m_settings->sync();
    // Waits with the lock held: every file job queued before runs first, so no file written
    // for the old scope survives, and reads still loading find a new generation.
    m_queue.sync([folder = m_folder] { folder->reset(); });
}

void OfflineSnapshotCache::resetState()
{
    std::lock_guard guard(m_state->lock);
    resetStateLocked();
}

void OfflineSnapshotCache::resetStateLocked()
{
    m_state->generation = QUuid::createUuid();
    m_state->revisions.clear();
    m_state->memory.clear();
}

void OfflineSnapshotCache::setBeforeReplaceHook(std::function<void()> hook)
{
    m_queue.async([folder = m_folder, hook = std::move(hook)]() mutable { folder->setBeforeReplaceHook(std::move(hook)); });
}

std::string OfflineSnapshotCache::filePath(std::string_view key) const
{
    return m_folder->filePath(snapshotFileName(key));
}

std::optional<std::string> OfflineSnapshotCache::preparedScope() const
{
    std::lock_guard guard(m_state->lock);
    return m_state->preparedScope;
}

std::optional<QDateTime> OfflineSnapshotCache::newestSnapshotDate() const
{
    return m_folder->newestModificationDate();
}

std::optional<QDateTime> OfflineSnapshotCache::newestSnapshotDateAfterQueuedWork() const
{
    std::optional<QDateTime> newest;
    m_queue.sync([&newest, folder = m_folder] { newest = folder->newestModificationDate(); });
    return newest;
}

} // namespace fenlark::snapshots
