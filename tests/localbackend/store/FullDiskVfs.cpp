/*
 * Puts a thin layer between SQLite and its default VFS that passes file calls on and, while a flag
 * is set, answers writes with SQLITE_FULL. install() prepares the method table and registers the
 * VFS; SQLite then calls xOpen for a file, and the table for the work on it. The flag is shared by
 * all files opened this way, so a test has to clear it before it expects writes to succeed again.
 */
#include "FullDiskVfs.h"

#include <sqlite3.h>

#include <atomic>
#include <mutex>

namespace fenlark::localbackend::fixture {

namespace {

// Atomic because a test may switch it while SQLite writes on another thread.
std::atomic<bool> full = false;
sqlite3_vfs *base = nullptr;
// SQLite keeps pointers to this and to the method table, so both need static storage.
sqlite3_vfs vfs;
sqlite3_io_methods methods;

// Our file, followed in the same allocation by the default VFS's file it wraps.
struct File {
    // Must stay the first member: SQLite hands back a sqlite3_file pointer, which is cast to File.
    sqlite3_file file;
    sqlite3_file *real;
};

sqlite3_file *real(sqlite3_file *f) { return reinterpret_cast<File *>(f)->real; }

int xOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
{
    auto *file = reinterpret_cast<File *>(f);
    // The wrapped file begins right after ours, in the room that szOsFile reserves.
    file->real = reinterpret_cast<sqlite3_file *>(file + 1);
    const int rc = base->xOpen(base, name, file->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open, so a null from the
    // wrapped file has to stay null here.
    file->file.pMethods = file->real->pMethods ? &methods : nullptr;
    return rc;
}

void fillMethods()
{
    // Version 3 promises the shared memory calls, which WAL uses, and the fetch calls, so these
    // must be filled in as well.
    methods.iVersion = 3;
    methods.xClose = [](sqlite3_file *f) { return real(f)->pMethods->xClose(real(f)); };
    methods.xRead = [](sqlite3_file *f, void *buffer, int amount, sqlite3_int64 offset) {
        return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
    };
    methods.xWrite = [](sqlite3_file *f, const void *buffer, int amount, sqlite3_int64 offset) {
        // The refused write never reaches the wrapped file, whose bytes stay as they were.
        return full ? SQLITE_FULL : real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
    };
    methods.xTruncate = [](sqlite3_file *f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); };
    methods.xSync = [](sqlite3_file *f, int flags) { return real(f)->pMethods->xSync(real(f), flags); };
    methods.xFileSize = [](sqlite3_file *f, sqlite3_int64 *size) { return real(f)->pMethods->xFileSize(real(f), size); };
    methods.xLock = [](sqlite3_file *f, int lock) { return real(f)->pMethods->xLock(real(f), lock); };
    methods.xUnlock = [](sqlite3_file *f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); };
    methods.xCheckReservedLock = [](sqlite3_file *f, int *out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); };
    methods.xFileControl = [](sqlite3_file *f, int op, void *arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); };
    methods.xSectorSize = [](sqlite3_file *f) { return real(f)->pMethods->xSectorSize(real(f)); };
    methods.xDeviceCharacteristics = [](sqlite3_file *f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); };
    methods.xShmMap = [](sqlite3_file *f, int page, int size, int extend, void volatile **out) {
        return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
    };
    methods.xShmLock = [](sqlite3_file *f, int offset, int n, int flags) {
        return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
    };
    methods.xShmBarrier = [](sqlite3_file *f) { real(f)->pMethods->xShmBarrier(real(f)); };
    methods.xShmUnmap = [](sqlite3_file *f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); };
    methods.xFetch = [](sqlite3_file *f, sqlite3_int64 offset, int amount, void **out) {
        return real(f)->pMethods->xFetch(real(f), offset, amount, out);
    };
    methods.xUnfetch = [](sqlite3_file *f, sqlite3_int64 offset, void *p) {
        return real(f)->pMethods->xUnfetch(real(f), offset, p);
    };
}

} // namespace

void FullDiskVfs::install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        base = sqlite3_vfs_find(nullptr);
        fillMethods();
        // The copy takes over the entries that are not replaced below, such as deleting files, so
        // it must come before the changes.
        vfs = *base;
        vfs.zName = name;
        vfs.szOsFile = int(sizeof(File)) + base->szOsFile;
        vfs.xOpen = xOpen;
        // Drops the list link copied from the default VFS.
        vfs.pNext = nullptr;
        // The 0 leaves the default VFS as it is, so only databases that ask for this one by name
        // are affected.
        sqlite3_vfs_register(&vfs, 0);
    });
}

void FullDiskVfs::setFull(bool isFull) { full = isFull; }

} // namespace fenlark::localbackend::fixture
