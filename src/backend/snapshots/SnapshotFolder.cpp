/*
 * Reads, writes and prunes files in one private folder through POSIX calls. ensure() has to
 * succeed first: it creates the folder, checks its owner and mode and sets the usable flag that
 * the file operations test. A write goes to a temporary file that is then renamed over the target,
 * and leftovers of interrupted writes are recognised by their name prefix. Operations on existing
 * entries do not follow a symbolic link in the last path component. Failures come back as false or
 * no value.
 */
#include "backend/snapshots/SnapshotFolder.h"

#include "backend/snapshots/SnapshotFileNames.h"

#include <QTimeZone>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

namespace fenlark::snapshots {

namespace {

// Sole owner of one descriptor, closed on destruction; a negative number means none.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    // Gives up ownership, so the destructor will not close the same number a second time.
    int release() { return std::exchange(m_fd, -1); }
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    bool isValid() const { return m_fd >= 0; }

private:
    int m_fd;
};

// Iterates the entries of an open folder, "." and ".." left out; takes over the descriptor.
class FolderEntries
{
public:
    // A folder that could not be opened acts as an empty one, so callers can loop without checking
    // first.
    explicit FolderEntries(int fd) : m_dir(fd >= 0 ? ::fdopendir(fd) : nullptr)
    {
        if (fd >= 0 && !m_dir)
            ::close(fd);
    }
    FolderEntries(const FolderEntries &) = delete;
    FolderEntries &operator=(const FolderEntries &) = delete;
    ~FolderEntries()
    {
        if (m_dir)
            ::closedir(m_dir);
    }
    int fd() const { return m_dir ? ::dirfd(m_dir) : -1; }
    // The next entry's name, or nothing at the end.
    const char *next()
    {
        // The name lives in the directory stream's buffer and may be overwritten by the next call,
        // so callers that keep it make a copy. A read error ends the loop just like the end of the
        // folder.
        while (m_dir) {
            const dirent *entry = ::readdir(m_dir);
            if (!entry)
                return nullptr;
            const std::string_view name(entry->d_name);
            if (name != "." && name != "..")
                return entry->d_name;
        }
        return nullptr;
    }

private:
    DIR *m_dir;
};

int openFolderNoFollow(int parentFd, const char *path)
{
    return ::openat(parentFd, path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Empties the open folder fd, descending into sub-folders without following links.
void removeContents(int fd)
{
    // A second descriptor: the entries take over theirs and close it.
    FolderEntries entries(::dup(fd));
    std::vector<std::string> folders;
    while (const char *name = entries.next()) {
        // Tries each entry as a file first; the error for a folder is EISDIR on Linux and EPERM
        // under POSIX. Folders are set aside until the listing is done.
        if (::unlinkat(fd, name, 0) != 0 && (errno == EISDIR || errno == EPERM))
            folders.emplace_back(name);
    }
    for (const std::string &name : folders) {
        FileDescriptor child(openFolderNoFollow(fd, name.c_str()));
        if (child.isValid())
            removeContents(child.get());
        ::unlinkat(fd, name.c_str(), AT_REMOVEDIR);
    }
}

// A write may take fewer bytes than asked: if 6 of 10 go through, the next turn sends the other 4.
// Interrupted calls are repeated.
bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

SnapshotFolder::SnapshotFolder(std::string path)
    : m_path(std::move(path))
{
    // Turns "/a/b//" into "/a/b" but leaves the root "/" alone.
    while (m_path.size() > 1 && m_path.back() == '/')
        m_path.pop_back();
}

std::string SnapshotFolder::filePath(std::string_view fileName) const
{
    std::string path = m_path;
    path += '/';
    path += fileName;
    return path;
}

// For "/a/b/c" it tries to create "/a", "/a/b" and "/a/b/c" in turn. The results of mkdir are
// ignored, because an existing folder is normal and the open below decides.
bool SnapshotFolder::ensure()
{
    // Cleared first, so each early return leaves file work switched off.
    m_usable.store(false, std::memory_order_release);
    if (m_path.empty() || m_path.front() != '/')
        return false;
    // Missing parents are created owner-only too; existing ones are left as they are.
    for (std::size_t slash = m_path.find('/', 1); slash != std::string::npos; slash = m_path.find('/', slash + 1))
        ::mkdir(m_path.substr(0, slash).c_str(), 0700);
    ::mkdir(m_path.c_str(), 0700);

    // Owner and mode are read and changed through the open descriptor, so they concern the same
    // folder even if the path is swapped meanwhile.
    FileDescriptor folder(openFolderNoFollow(AT_FDCWD, m_path.c_str()));
    struct stat info = {};
    if (!folder.isValid() || ::fstat(folder.get(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & 0777) != 0700 && ::fchmod(folder.get(), 0700) != 0)
        return false;
    m_usable.store(true, std::memory_order_release);
    return true;
}

void SnapshotFolder::reset()
{
    struct stat info = {};
    // lstat looks at the path itself: a link there is unlinked and its target is left untouched.
    if (::lstat(m_path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            // Someone else's folder is refused, never emptied.
            if (info.st_uid == ::geteuid()) {
                FileDescriptor folder(openFolderNoFollow(AT_FDCWD, m_path.c_str()));
                if (folder.isValid())
                    removeContents(folder.get());
                ::rmdir(m_path.c_str());
            }
        } else {
            ::unlink(m_path.c_str());
        }
    }
    // Also settles the case of a refused folder: the owner check fails again and the folder stays
    // unusable.
    ensure();
}

std::optional<simdjson::padded_string> SnapshotFolder::readFile(std::string_view fileName) const
{
    if (!isUsable())
        return std::nullopt;
    // No link is followed and a FIFO opens without waiting for a writer; fstat then tells
    // whether it is a plain file at all.
    FileDescriptor file(::open(filePath(fileName).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info = {};
    if (!file.isValid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0
        || static_cast<std::size_t>(info.st_size) > maxFileBytes)
        return std::nullopt;
    const auto size = static_cast<std::size_t>(info.st_size);
    // simdjson needs readable padding after the text; reading straight into a padded buffer avoids
    // another copy.
    simdjson::padded_string bytes(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::read(file.get(), bytes.data() + done, size - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        // The file became shorter after fstat; only the bytes actually read are returned.
        if (count == 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    if (done < size)
        return simdjson::padded_string(bytes.data(), done);
    return bytes;
}

bool SnapshotFolder::writeFileAtomically(std::string_view fileName, std::string_view bytes)
{
    if (!isUsable())
        return false;
    // A short temporary name in the same folder, so the rename replaces the file in one step.
    std::string name(temporaryPrefix);
    name += "XXXXXX";
    // Kept apart because mkostemp overwrites the X's in its argument, and the retry needs them
    // again.
    const std::string pattern = filePath(name);
    std::string temporary = pattern;
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    // The folder went away while running: make it again (checked as at the start) and retry.
    if (!file.isValid() && errno == ENOENT && ensure()) {
        temporary = pattern;
        file.reset(::mkostemp(temporary.data(), O_CLOEXEC));
    }
    if (!file.isValid())
        return false;
    // The data is flushed before the rename, so the final name does not come to point at content
    // that has not reached the disk. close() is checked too, as it can report a late write error.
    const bool written = writeAll(file.get(), bytes) && ::fsync(file.get()) == 0 && ::close(file.release()) == 0;
    if (written && m_beforeReplace)
        m_beforeReplace();
    // On failure the temporary file is removed and any earlier file under the final name stays as
    // it was.
    if (!written || ::rename(temporary.c_str(), filePath(fileName).c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

void SnapshotFolder::removeUnfinishedWrites()
{
    if (!isUsable())
        return;
    FolderEntries entries(openFolderNoFollow(AT_FDCWD, m_path.c_str()));
    // Names are collected first and deleted afterwards, so the folder does not change while it is
    // being listed.
    std::vector<std::string> unfinished;
    while (const char *name = entries.next()) {
        if (std::string_view(name).substr(0, temporaryPrefix.size()) == temporaryPrefix)
            unfinished.emplace_back(name);
    }
    for (const std::string &name : unfinished)
        ::unlinkat(entries.fd(), name.c_str(), 0);
}

void SnapshotFolder::pruneOlderOfFamily(std::string_view fileName) const
{
    const auto written = snapshotFamilyName(fileName);
    if (!written || !isUsable())
        return;
    FolderEntries entries(openFolderNoFollow(AT_FDCWD, m_path.c_str()));
    std::vector<std::string> older;
    while (const char *name = entries.next()) {
        const auto other = snapshotFamilyName(name);
        // Equal length keeps months apart from days, so text order is date order. After
        // "x.2025-03.json" is written, "x.2025-02.json" goes, while "x.2025-04.json" and
        // "x.2025-02-10.json" stay.
        if (other && other->family == written->family && other->suffix.size() == written->suffix.size()
            && other->suffix < written->suffix)
            older.emplace_back(name);
    }
    for (const std::string &name : older)
        ::unlinkat(entries.fd(), name.c_str(), 0);
}

std::optional<QDateTime> SnapshotFolder::newestModificationDate() const
{
    if (!isUsable())
        return std::nullopt;
    FolderEntries entries(openFolderNoFollow(AT_FDCWD, m_path.c_str()));
    std::optional<timespec> newest;
    while (const char *name = entries.next()) {
        struct stat info = {};
        // An entry may vanish between listing and stat, for example a temporary file just renamed;
        // it is skipped.
        if (::fstatat(entries.fd(), name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const timespec modified = info.st_mtim;
        if (!newest || modified.tv_sec > newest->tv_sec
            || (modified.tv_sec == newest->tv_sec && modified.tv_nsec > newest->tv_nsec))
            newest = modified;
    }
    if (!newest)
        return std::nullopt;
    // Whole milliseconds, the rest cut off: 5 s and 250,900,000 ns give 5250.
    const qint64 msecs = qint64(newest->tv_sec) * 1000 + newest->tv_nsec / 1000000;
    return QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone::utc());
}

} // namespace fenlark::snapshots
