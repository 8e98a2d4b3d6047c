#pragma once

#include "backend/snapshots/OfflineSnapshotCache.h"
#include "backend/snapshots/SnapshotFolder.h"

#include <simdjson.h>

#include <QSettings>
#include <QTemporaryDir>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fenlark::bench {

// One snapshot file of the set, with what reads and decodes it as its payload type.
struct SnapshotFile
{
    std::string key;
    std::function<bool(const simdjson::padded_string &)> decode;
    std::function<void(snapshots::OfflineSnapshotCache &, int &pending)> read;
};

struct SnapshotSet
{
    QTemporaryDir dir;
    std::shared_ptr<QSettings> settings;
    std::shared_ptr<snapshots::OfflineSnapshotCache> cache;
    std::unique_ptr<snapshots::SnapshotFolder> folder;
    std::vector<SnapshotFile> files;
    std::vector<simdjson::padded_string> contents; // the files' bytes, read once
    std::size_t bytes = 0;
};

// The set, written once per run into a temporary folder, with the cache's memory emptied so
// every read goes to disk; also starts the application object the cache's deliveries need.
SnapshotSet &snapshotSet();

} // namespace fenlark::bench
