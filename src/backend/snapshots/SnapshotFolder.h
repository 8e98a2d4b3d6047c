#pragma once

#include <simdjson.h>

#include <QDateTime>

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace fenlark::snapshots {

// The folder of snapshot files and every file operation on it. The folder is private to the
// user: created 0700, and refused (no file is read or written) when it is a symbolic link,
// not a folder, or owned by someone else. Files are written 0600 by atomic replacement and
// read with a size cap, never following a symbolic link nor blocking on a FIFO. Failures are
// silent: a file that cannot be read is missing, a write that fails leaves the old file.
class SnapshotFolder
{
public:
    static constexpr std::size_t maxFileBytes = 16 * 1024 * 1024;

    explicit SnapshotFolder(std::string path);

    const std::string &path() const { return m_path; }
    std::string filePath(std::string_view fileName) const;
    // Whether files are read and written; false while the folder is refused.
    bool isUsable() const { return m_usable.load(std::memory_order_acquire); }

    // Creates the folder (and missing parents) owner-only and checks it.
    bool ensure();
    // Removes the folder with everything in it, without following links, and creates it again.
    void reset();

    std::optional<simdjson::padded_string> readFile(std::string_view fileName) const;
    bool writeFileAtomically(std::string_view fileName, std::string_view bytes) const;
    // Removes the files of the same key family as fileName whose date suffix is older.
    void pruneOlderOfFamily(std::string_view fileName) const;
    // The latest modification date among the folder's entries.
    std::optional<QDateTime> newestModificationDate() const;

private:
    std::string m_path;
    std::atomic<bool> m_usable{false};
};

} // namespace fenlark::snapshots
