/*
 * Binds a two-level cache to one scope: a write updates memory at once and queues the encoded
 * file, while a read loads the file on the queue and comes back through the main thread. prepare()
 * must come first, since without a scope writes do nothing and lookups give nothing. The jobs hold
 * shared pointers to the state and the folder instead of to the cache, so a pending delivery can
 * run after the cache is gone. Generation and revision numbers decide whether such a late result
 * still counts.
 */
#include "backend/snapshots/OfflineSnapshotCache.h"

#include "backend/snapshots/SnapshotFileNames.h"
#include "backend/snapshots/SnapshotFolder.h"
#include "platform/reactive/MainThread.h"

#include <QDir>
#include <QStandardPaths>

namespace fenlark::snapshots {

// The caller holds the lock. A key not written since the last reset counts as 0, so its first
// write, which makes it 1, already outdates a read asked for before it.
std::uint64_t OfflineSnapshotCache::State::revision(std::string_view key) const
{
    const auto found = revisions.find(key);
    return found == revisions.end() ? 0 : found->second;
}

// Takes the lock itself. The scope test is needed as well as the numbers, since nothing is current
// while no scope is bound.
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
    // No job has been queued yet, so the temporary files found here are not from a write of this
    // cache. With an empty path ensure() returns false and the clean-up is skipped.
    if (m_folder->ensure())
        m_folder->removeUnfinishedWrites();
}

OfflineSnapshotCache::~OfflineSnapshotCache() = default;

bool OfflineSnapshotCache::remembersScope(const QSettings &settings)
{
    return settings.contains(QLatin1String(scopeSettingsKey)) || settings.contains(QLatin1String(legacyOwnerSettingsKey));
}

const std::string &OfflineSnapshotCache::folderPath() const { return m_folder->path(); }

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

// clear() locks again and drops the bound scope and both settings keys, so the lock must be
// recursive and the new scope can only be stored after the call.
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
    // An empty `remembered` also differs from the scope, so files with no known owner are wiped.
    // The legacy key is consulted only when the newer one is missing.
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
    // The settings go before the files: if the run ends in between, the next prepare() finds no
    // scope and wipes what is left.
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

// The caller holds the lock. The new generation is what makes it possible to drop the revisions:
// counts start again at 0 and could otherwise match a read asked for before the reset.
void OfflineSnapshotCache::resetStateLocked()
{
    m_state->generation = QUuid::createUuid();
    m_state->revisions.clear();
    m_state->memory.clear();
}

// Set by a job, so the hook changes on the thread that runs the writes and applies to those queued
// after it.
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
    // Capturing `newest` by reference works because sync() returns only after the job has run.
    m_queue.sync([&newest, folder = m_folder] { newest = folder->newestModificationDate(); });
    return newest;
}

void OfflineSnapshotCache::write(const records::RecordType &type, const void *value, const std::string &key)
{
    std::lock_guard guard(m_state->lock);
    if (!m_state->preparedScope)
        return;
    ++m_state->revisions[key]; // wraps around, unchecked
    // One copy, shared by memory and the file job: later changes by the caller reach neither.
    std::shared_ptr<const void> stored = type.copy(value);
    m_state->memory.insert_or_assign(key, MemoryEntry{type.type, stored});
    // Queued with the lock still held, so files are written in the same order as the revisions
    // rise.
    m_queue.async([folder = m_folder, stored, encode = type.encode, fileName = snapshotFileName(key)] {
        const std::optional<std::string> bytes = encode(stored.get());
        // Older files go only after the new one is in place; a failed encode or write leaves them,
        // and the value stays in memory.
        if (bytes && folder->writeFileAtomically(fileName, *bytes))
            folder->pruneOlderOfFamily(fileName);
    });
}

std::shared_ptr<const void> OfflineSnapshotCache::cachedValue(const records::RecordType &type, const std::string &key) const
{
    std::lock_guard guard(m_state->lock);
    if (!m_state->preparedScope)
        return nullptr;
    const auto found = m_state->memory.find(key);
    // A key last written with another type gives null, which keeps the template overload's
    // static_cast valid.
    if (found == m_state->memory.end() || *found->second.type != *type.type)
        return nullptr;
    return found->second.value;
}

void OfflineSnapshotCache::read(const records::RecordType &type, const std::string &key,
                                std::function<void(records::AnyValue)> completion)
{
    std::lock_guard guard(m_state->lock);
    if (!m_state->preparedScope) {
        // Posted instead of called directly, so the completion does not run inside read().
        rx::detail::postToMain([completion = std::move(completion)] { completion(nullptr); });
        return;
    }
    m_queue.async([state = m_state, folder = m_folder, decode = type.decode, generation = m_state->generation, key,
                   revision = m_state->revision(key), fileName = snapshotFileName(key),
                   completion = std::move(completion)]() mutable {
        records::AnyValue value;
        if (const auto bytes = folder->readFile(fileName)) {
            std::string error;
            value = decode(std::string_view(bytes->data(), bytes->size()), true, error);
        }
        rx::detail::postToMain([state = std::move(state), generation, key = std::move(key), revision,
                                completion = std::move(completion), value = std::move(value)]() mutable {
            // Checked at delivery, not when the file is read, to catch a write made in between: a
            // read asked for at revision 0 gives null if the key is at 1 by now.
            const bool current = state->isCurrent(generation, key, revision);
            completion(current ? std::move(value) : nullptr);
        });
    });
}

} // namespace fenlark::snapshots
