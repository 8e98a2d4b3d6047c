#pragma once

#include "backend/snapshots/SerialWorkQueue.h"
#include "backend/records/RecordType.h"

#include <QDateTime>
#include <QSettings>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace fenlark::snapshots {

class SnapshotFolder;

// Keeps the last value of each live data set of one scope (a user and household), in memory
// and as one JSON file per snapshot key, so pages show the last known data at once and while
// offline. Called on the main thread; file work runs on its own serial queue. The scope on
// disk is remembered in the settings; any other scope wipes memory and files first.
//
// The lock guards the scope, the generation, the per-key revisions and the memory. Queue jobs
// never take it: clear() holds it while it waits for the queue. A disk read remembers the
// generation and the key's revision when it is asked for and delivers only if both are
// unchanged, so an older file never overtakes a newer write or outlives a wipe.
class OfflineSnapshotCache
{
public:
    static constexpr const char *scopeSettingsKey = "fenlark.offlineSnapshots.scope";
    static constexpr const char *legacyOwnerSettingsKey = "fenlark.offlineSnapshots.ownerUserId";

    // Whether the settings hold a scope, as they do from a sign-in until its sign-out: a hint
    // that someone's sign-in is remembered, for work that may start before the keychain says.
    static bool remembersScope(const QSettings &settings);

    // No folder: "OfflineSnapshots" in the application's data folder, or in the user's
    // private runtime folder when there is none (never the shared temporary folder); with
    // neither, files are neither read nor written.
    explicit OfflineSnapshotCache(std::shared_ptr<QSettings> settings, std::optional<QString> folder = std::nullopt);
    ~OfflineSnapshotCache();
    OfflineSnapshotCache(const OfflineSnapshotCache &) = delete;
    OfflineSnapshotCache &operator=(const OfflineSnapshotCache &) = delete;

    static QString defaultFolder();

    // Binds the cache to a scope; a scope other than the one remembered wipes everything.
    void prepare(const std::string &scope);
    // Wipes memory, revisions, the remembered scope and every file, and unbinds the scope.
    // Returns once the folder has been emptied, after every file job queued before.
    void clear();
    // New generation, no revisions, no memory; the scope and the files stay.
    void resetState();

    std::string filePath(std::string_view key) const;
    const std::string &folderPath() const;
    std::optional<std::string> preparedScope() const;

    // The latest modification date among the folder's entries; takes no lock, any thread.
    std::optional<QDateTime> newestSnapshotDate() const;
    // The same, after every file job queued before has run.
    std::optional<QDateTime> newestSnapshotDateAfterQueuedWork() const;

    // Keeps value under key in memory at once and queues its file. Nothing without a scope.
    void write(const records::RecordType &type, const void *value, const std::string &key);
    template<class T>
    void write(const T &value, const std::string &key)
    {
        write(records::recordType<T>(), &value, key);
    }

    // The value written under key in this run, when it has the given type and a scope is
    // prepared; shared with the cache, so read it, copy it, never change it.
    std::shared_ptr<const void> cachedValue(const records::RecordType &type, const std::string &key) const;
    template<class T>
    std::optional<T> cachedValue(const std::string &key) const
    {
        const auto value = cachedValue(records::recordType<T>(), key);
        return value ? std::optional<T>(*static_cast<const T *>(value.get())) : std::nullopt;
    }

    // Fault hook for tests: runs on the file queue when a write's bytes are on disk under their
    // temporary name, before they replace the file.
    void setBeforeReplaceHook(std::function<void()> hook);

    // Reads and decodes key's file on the queue; completion runs once, later, on the main
    // thread, with the value (null when there is none) only while it is still current.
    void read(const records::RecordType &type, const std::string &key, std::function<void(records::AnyValue)> completion);
    template<class T>
    void read(const std::string &key, std::function<void(std::optional<T>)> completion)
    {
        read(records::recordType<T>(), key, [completion = std::move(completion)](records::AnyValue value) {
            completion(value ? std::optional<T>(records::takeValue<T>(value)) : std::nullopt);
        });
    }

private:
    struct MemoryEntry
    {
        const std::type_info *type = nullptr;
        std::shared_ptr<const void> value;
    };

    // What the queue and the main thread share with the cache; kept alive by pending reads.
    struct State
    {
        std::recursive_mutex lock;
        std::optional<std::string> preparedScope;
        QUuid generation = QUuid::createUuid();
        std::map<std::string, std::uint64_t, std::less<>> revisions;
        std::map<std::string, MemoryEntry, std::less<>> memory;

        std::uint64_t revision(std::string_view key) const;
        bool isCurrent(const QUuid &ticketGeneration, std::string_view key, std::uint64_t ticketRevision);
    };

    void resetStateLocked();

    std::shared_ptr<State> m_state;
    std::shared_ptr<SnapshotFolder> m_folder;
    std::shared_ptr<QSettings> m_settings;
    mutable SerialWorkQueue m_queue;
};

} // namespace fenlark::snapshots
