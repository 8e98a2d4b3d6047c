#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QThread;
struct sqlite3;

namespace fenlark::localbackend {

// The whole check of a database file: every page as the open's quick check reads them, and each
// index against its table besides, which takes too long for start-up. It runs on a thread of its
// own at idle priority, over a read-only view of the file that takes no lock: the file as its
// last checkpoint left it. Whoever writes the file keeps checkpoints from copying into it while
// `isRunning`.
class FileCheck
{
public:
    // From the check's thread, once: what the check found wrong, or nothing when the file is
    // whole. A check that could not run (the file gone) or was stopped says nothing.
    using Done = std::function<void(std::optional<QString> problem)>;

    FileCheck(const QString &path, Done done);
    // Stops a check still running and waits for it.
    ~FileCheck();
    FileCheck(const FileCheck &) = delete;
    FileCheck &operator=(const FileCheck &) = delete;

    bool isRunning() const;

private:
    void run(const QString &path);

    Done m_done;
    mutable std::mutex m_mutex;
    sqlite3 *m_db = nullptr; // while open, under m_mutex: what a stop interrupts
    bool m_stopped = false;
    std::unique_ptr<QThread> m_thread;
};

} // namespace fenlark::localbackend
