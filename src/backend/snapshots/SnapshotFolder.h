#pragma once

#include <simdjson.h>

#include <QDateTime>

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fenlark::snapshots {

// The folder of snapshot files and every file operation on it. The folder is private to the
// user: created 0700, and refused (no file is read or written) when it is a symbolic link,
// not a folder, or owned by someone else. Files are written 0600 by atomic replacement and
// read with a size cap, never following a symbolic link nor blocking on a FIFO. Failures are
// silent: a file that cannot be read is missing, a write that fails leaves the old file. A
// folder removed while running is made again, owner-only, by the next write.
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
    // Removes the temporary files of writes that never finished (the app was killed in the
    // middle of one): nothing else ever would.
    void removeUnfinishedWrites();

    std::optional<simdjson::padded_string> readFile(std::string_view fileName) const;
    bool writeFileAtomically(std::string_view fileName, std::string_view bytes);
    // Removes the files of the same key family as fileName whose date suffix is older.
    void pruneOlderOfFamily(std::string_view fileName) const;
    // The latest modification date among the folder's entries.
    std::optional<QDateTime> newestModificationDate() const;

    // Fault hook for tests: runs once the bytes of a write are on disk under their temporary
    // name, before they replace the file. Set and run on the thread that writes.
    void setBeforeReplaceHook(std::function<void()> hook) { m_beforeReplace = std::move(hook); }

    // The start of every temporary file's name.
    static constexpr std::string_view temporaryPrefix = ".snapshot-";

private:
    std::string m_path;
    std::atomic<bool> m_usable{false};
    std::function<void()> m_beforeReplace;
};

} // namespace fenlark::snapshots
