#pragma once

#include "localbackend/store/DocumentAccess.h"
#include "localbackend/store/DocumentQuery.h"
#include "localbackend/store/KeptResults.h"
#include "localbackend/store/SqliteConnection.h"
#include "platform/core/Expected.h"

#include <QByteArrayView>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <simdjson.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::localbackend {

class FileCheck;
class SqliteTransaction;
namespace schema {
struct Projections;
}

// Documents per table in one SQLite database (a file, or memory for one run). Each document is
// kept as JSON text beside the keys it is selected by (table, household, account, category,
// day, status, person, parent), which are indexed. Every document carries "_id" and
// "_creationTime". Beside the documents the store keeps its projections (store/projections/):
// sums and indexes brought up to date in the transaction of each write that changes what they
// follow, and read through `read`.
//
// A write runs inside `transact`: one SQLite transaction that either commits as a whole, under
// a new timestamp, or leaves nothing. A query run reads inside a `ReadScope`: one read
// transaction that records what it read, so that a commit can tell which runs it touches.
// Calls from several threads are serialised.
class LocalDocumentStore
{
public:
    using Timestamp = std::uint64_t;

    // An empty store in memory.
    LocalDocumentStore();
    ~LocalDocumentStore();
    LocalDocumentStore(const LocalDocumentStore &) = delete;
    LocalDocumentStore &operator=(const LocalDocumentStore &) = delete;

    struct OpenOptions {
        QString vfs; // an SQLite VFS registered by name (tests inject write failures with one)
        // Told how far the upgrade of a database of an earlier data version is, in percent
        // (0 first, 100 once committed), on the opening thread; never for one up to date.
        std::function<void(int percent)> upgradeProgress;
        // The most pages whose every one the open reads (none: kWholeCheckPages); a larger file
        // opens on a check of its bookkeeping, and is checked whole by `checkFileInBackground`
        // after start.
        std::optional<qint64> wholeCheckPages;
    };
    // What start-up can afford to read at open: about 100 ms of a file's check.
    static constexpr qint64 kWholeCheckPages = 12288;
    // The database file at `path`, made owner-only when it is new. A file that is not one of
    // our databases, is damaged (every page is checked, up to `wholeCheckPages`), is empty
    // without having been made just now, or comes from a newer version is refused; it and its
    // folder are left as they were.
    static Expected<std::unique_ptr<LocalDocumentStore>, QString> open(const QString &path,
                                                                       const OpenOptions &options = {});

    // A new database has no tables yet: `initialize` makes them and runs `fill` in the same
    // transaction, so that a crash leaves either nothing or everything.
    bool isInitialized() const;
    bool initialize(const std::function<bool()> &fill, QString *error);
    QString path() const { return m_path; }

    Timestamp timestamp() const;

    // ---- reads ----
    std::optional<QJsonObject> get(const QString &table, const QString &id) const;
    // Looks an id up in every table; ids are unique across tables.
    std::optional<std::pair<QString, QJsonObject>> getAny(const QString &id) const;
    QList<QJsonObject> select(const DocumentQuery &query) const;
    // The bodies `select` would decode, as their stored text, for a caller that reads a few
    // fields of thousands of rows itself. `visit` answers whether it could read the body: one it
    // could not is left out and counted as damaged, as `select` does. It must not use the store.
    void eachBody(const DocumentQuery &query, const std::function<bool(QByteArrayView body)> &visit) const;
    struct Page {
        QList<QJsonObject> rows;
        bool hasMore = false;
    };
    // `size` rows of the query, newest first, after `query.after`.
    Page page(DocumentQuery query, int size) const;
    // The same page, each document handed to `visit` as the JSON text it is kept as (valid for
    // the call), checked but not decoded: for answers that pass documents on as they are kept.
    struct TextPage {
        qsizetype rows = 0;
        bool hasMore = false;
        PagePosition last; // the last row handed on (empty without one)
    };
    TextPage pageText(DocumentQuery query, int size, const std::function<void(QByteArrayView body)> &visit) const;
    qint64 count(const DocumentQuery &query) const;
    // The latest day among the query's documents ("" when there are none).
    QString newestDay(const DocumentQuery &query) const;
    // Every document of a table, and a scan of the whole table: for tools and tests; functions
    // select through the indexed keys.
    QList<QJsonObject> documents(const QString &table) const;
    QList<QJsonObject> find(const QString &table, const std::function<bool(const QJsonObject &)> &match) const;
    // The tables that hold documents now, for work that must reach every one of them.
    QStringList tables() const;

    // A read beside the store's own, by a projection or a sum over the indexes: the store's
    // connection under its lock, with the bookkeeping of the run under way.
    class Reading
    {
    public:
        SqliteConnection &db;
        // What the read looked at, for invalidation.
        void record(DocumentRead read) const;
        // The read failed: the run's result cannot be trusted.
        void fail(const char *what) const;
        // A document of `table` from its body, through the store's memory of bodies decoded
        // lately; empty for a damaged one (counted), which the read leaves out.
        QJsonObject decode(const QString &table, QByteArrayView body) const;

    private:
        friend class LocalDocumentStore;
        Reading(const LocalDocumentStore &store, SqliteConnection &connection) : db(connection), m_store(store) {}
        const LocalDocumentStore &m_store;
    };
    void read(const std::function<void(const Reading &)> &work) const;
    // The same for a read of the documents' own rows and indexes and of the projections that keep
    // `tables` (Projection::tables) alone: only those write up what they hold back from the
    // transaction first; the others (the text index) wait for the commit or a read of theirs.
    using KeptTables = std::vector<std::string_view>;
    void read(const KeptTables &tables, const std::function<void(const Reading &)> &work) const;

    // ---- writes ----
    QString insert(const QString &table, QJsonObject document);
    bool patch(const QString &table, const QString &id, const QJsonObject &fields);
    bool replace(const QString &table, const QString &id, QJsonObject document);
    bool remove(const QString &table, const QString &id);
    // ---- writes in bulk ----
    // A text field set anew in many documents of one table by one statement, where a write of
    // each would read, decode and rewrite it: each document whose top-level `field` holds the
    // text `from` gets `to` there, every other byte of its body as it was written. A key made of
    // the field (DocumentKeys::of) moves with it, in its column and in the projections that
    // follow it; a document they cannot take in bulk (a split transaction, whose lines are made
    // of more than its category) is patched alone, as any write of the field would be.
    struct TextChange {
        QString field, from, to;
    };
    using KeysFilter = std::function<bool(const DocumentKeys &)>;
    // The query's documents (its table, household, keys, days and accounts left out) but those
    // `leave` takes by their keys. Returns how many changed.
    qint64 setText(const DocumentQuery &query, const TextChange &change, const KeysFilter &leave = {});
    // The documents of `ids` in `table`.
    qint64 setText(const QString &table, const std::vector<QString> &ids, const TextChange &change);

    // Documents written anew together, each from the image of it read in this transaction
    // (`before`, with its "_id") to `after` (its system fields kept), the key columns and the
    // projections with them (Projection::updateMany: the category lines of all in one
    // statement), for a pass that changes many: no document is read again, and what each patch
    // would work out anew is worked out once. Only documents `scope` holds (its table, household
    // and accounts left out) are written; returns the ids of those that were.
    struct Rewrite {
        QJsonObject before, after;
    };
    std::vector<QString> rewrite(const DocumentQuery &scope, const std::vector<Rewrite> &rows);

    // Whether the transaction under way has made a write that `match` takes, so far.
    bool hasWritten(const std::function<bool(const DocumentWrite &)> &match) const;
    // Whether a transaction is under way (on any thread: the caller holds the store by then).
    bool inTransaction() const;
    // Grows with every change of the table's documents, a rollback or a load included: what a
    // caller read of the table is still current while it stays the same.
    std::uint64_t tableVersion(const QString &table) const;

    struct CommitResult {
        std::optional<Timestamp> ts; // committed: the new timestamp
        WriteSet writes;             // what the commit wrote
        std::optional<SqliteError> failure; // the database could not keep it: nothing was kept
    };
    // Runs `work` in one transaction; when it returns false, or the database fails (a full
    // disk, an I/O error), every write it made is undone. The commit's timestamp is past the
    // latest one and at least `atLeast`, so the one who hands out timestamps can keep them
    // growing across restarts. `beforeCommit` writes what belongs with the commit (the answer to
    // the mutation) once its timestamp is known; its error fails the commit.
    CommitResult transact(const std::function<bool()> &work, Timestamp atLeast = 0,
                          const std::function<std::optional<SqliteError>(Timestamp)> &beforeCommit = {});

    // A commit of a database file only appends to its write-ahead log, fsynced: copying the log
    // into the database waits for this, which does it once the log holds as much as SQLite's own
    // automatic checkpoint would wait for, so that whoever commits can answer first. The next
    // write does it too, should nobody else. Returns whether it copied.
    bool checkpointIfDue();

    // Runs `work` on the database under the store's lock: for tables of other parts of the
    // backend that live beside the documents (the remembered answers).
    void withConnection(const std::function<void(SqliteConnection &)> &work);

    // The text a caller is given when the database could not keep a write.
    static QString failureText(const SqliteError &error);

    // One query run's reads: one read transaction; what it reads is added to `reads`.
    class ReadScope
    {
    public:
        ReadScope(const LocalDocumentStore &store, ReadSet &reads);
        ~ReadScope();
        ReadScope(const ReadScope &) = delete;
        ReadScope &operator=(const ReadScope &) = delete;
        // A read failed: the run's result cannot be trusted.
        bool failed() const;

    private:
        const LocalDocumentStore &m_store;
        std::unique_lock<std::recursive_mutex> m_lock;
        std::unique_ptr<SqliteTransaction> m_transaction;
    };

    // ---- results kept across runs ----
    // A value a function computed from its reads, kept until a write touches any of them: a run
    // that finds it takes it with those reads, so that its subscription still re-runs on such a
    // write. Nothing is kept from inside a transaction (it may be rolled back) or from a run
    // whose reads failed. `key` names the value and everything it was computed for (the
    // household, the caller's hidden accounts, the day).
    template<class T>
    std::shared_ptr<const T> kept(const QString &key, const std::function<T()> &compute) const
    {
        std::lock_guard lock(m_mutex);
        if (m_inTransaction) // its own writes may not be committed yet
            return std::make_shared<const T>(compute());
        if (auto value = m_kept.find(key, [this](const DocumentRead &read) { record(read); }))
            return std::static_pointer_cast<const T>(value);
        std::shared_ptr<const T> value;
        auto reads = readsOf([&] { value = std::make_shared<const T>(compute()); });
        if (reads)
            m_kept.keep(key, std::move(*reads), value);
        return value;
    }
    // How many values are kept now (for tests).
    std::size_t keptCount() const;

    // ---- damage ----
    // A row whose stored text does not decode to a document (of its table's shape, where shapes
    // are checked) is left out of every read; the first read that meets it logs its table and id
    // and counts it. `listener` hears the new count, on
    // the thread that read it.
    int unreadableCount() const;
    void setUnreadableListener(std::function<void(int)> listener);
    // Whether a document must also have its table's shape (DocumentShapes.h) to be read: the
    // backend's tables have one; a bare store holds any document with an id.
    void setShapesChecked(bool checked);
    // Whether a parsed document of `table` is one that reads may hand on (no lock taken: a
    // visitor of `eachBody` asks it).
    bool fitsShape(const QString &table, simdjson::dom::object document) const;
    // Starts the whole check of the file (FileCheck.h), too long for the open's, after copying
    // the log into the file so that it sees every commit so far; checkpoints wait while it runs.
    // `done` hears, from the check's thread, what it found wrong or nothing. A store in memory
    // has no file to check: false.
    bool checkFileInBackground(std::function<void(std::optional<QString> problem)> done);
    // Whether that check is still running (a bench waits for it before it times anything).
    bool isCheckingFile() const;

    // ---- the data file (DataFile.cpp) ----
    // The data file of earlier versions and of fixtures: {"tables": {name: [documents]},
    // "nextId": n}. `loadJson` replaces every document; a file of another shape is refused.
    QJsonObject toJson() const;
    bool loadJson(const QJsonObject &root, QString *error);
    static std::optional<QString> dataFileProblem(const QJsonObject &root);

    // Moves the next ids on by `count`, so that documents made from here on do not repeat the
    // ids of another store that started from the same data.
    void skipIds(std::uint64_t count);

    void setClock(std::function<double()> nowMs) { m_nowMs = std::move(nowMs); }
    const std::function<double()> &clock() const { return m_nowMs; }

private:
    LocalDocumentStore(std::unique_ptr<SqliteConnection> db, QString path);
    static Expected<std::unique_ptr<LocalDocumentStore>, QString> openFile(const QString &path, const OpenOptions &options);

    bool loadMeta();
    std::optional<SqliteError> saveMeta(Timestamp ts);
    QString newId(const QString &table);
    // The document's row, written anew (no `before`: a new one), and the projections that follow
    // what changed. A changed document whose keys stay as they were rewrites its body alone,
    // which leaves the key indexes untouched.
    std::optional<SqliteError> writeRow(const QString &table, const QString &id, const QJsonObject &document,
                                        const DocumentKeys &keys, const DocumentKeys *before = nullptr);
    // The projections that follow what a write changed; `rowid` the row's, when it is known.
    std::optional<SqliteError> project(const QString &table, const QString &id, const DocumentKeys *before,
                                       const DocumentKeys *after, qint64 rowid = 0);
    // Writes what the projections held back from the transaction's writes; `settle` does it
    // before a read of what they keep, and fails the transaction when it cannot.
    std::optional<SqliteError> flushProjections(const KeptTables *tables = nullptr) const;
    // Those of `tables` alone, when named.
    void settle(const KeptTables *tables = nullptr) const;
    // setText over the documents of `table` that `where` (SQL over the documents table, each
    // value bound by a plain "?") selects.
    qint64 setTextWhere(const QString &table, const std::string &where, const std::vector<QString> &values, const TextChange &change,
                        const KeysFilter &leave);
    std::optional<QJsonObject> load(const QString &table, const QString &id) const;
    // A newest-first page of `query`: each row (its day, id and body) goes to `take`, which says
    // whether it kept it, until `size` are kept; the read is recorded. Whether more follow.
    using PageRow = std::function<bool(QByteArrayView day, QByteArrayView id, QByteArrayView body)>;
    bool readPage(DocumentQuery query, int size, const PageRow &take) const;
    QJsonObject decode(const QString &table, QByteArrayView body) const;
    void noteUnreadable(QByteArrayView body) const;
    void record(DocumentRead read) const;
    void fail(const char *what, std::optional<SqliteError> error = std::nullopt) const;
    bool failed() const { return bool(m_failure); }
    bool loadTables(const QJsonObject &tables);

    // What `work` read, also added to the reads of the run under way (if any); none when a read failed.
    std::optional<ReadSet> readsOf(const std::function<void()> &work) const;
    // Drops the kept values that `writes` touch; every one for a write outside a transaction,
    // whose keys nobody collects.
    void forgetKept(const WriteSet *writes = nullptr);

    mutable std::recursive_mutex m_mutex;
    std::unique_ptr<SqliteConnection> m_db;
    std::unique_ptr<schema::Projections> m_projections;
    QString m_path;
    bool m_initialized = false;
    Timestamp m_ts = 1;
    std::uint64_t m_nextId = 1;
    bool m_inTransaction = false;
    bool m_changed = false;
    WriteSet m_writes;
    // Changes per table, and rollbacks and loads, which may change any (tableVersion).
    QHash<QString, std::uint64_t> m_tableChanges;
    std::uint64_t m_everyTableChanges = 0;
    mutable std::optional<SqliteError> m_failure;
    mutable ReadSet *m_reads = nullptr;
    std::function<double()> m_nowMs;
    struct DecodedBodies;
    std::unique_ptr<DecodedBodies> m_decoded;
    std::function<void(int)> m_onUnreadable;
    std::atomic<bool> m_shapesChecked = false;
    mutable KeptResults m_kept;
    // Last, so that it stops before the connection closes (closing copies the log into the file).
    std::unique_ptr<FileCheck> m_fileCheck;
};

} // namespace fenlark::localbackend
