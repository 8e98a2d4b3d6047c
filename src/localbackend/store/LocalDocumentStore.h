#pragma once

#include "localbackend/store/DocumentAccess.h"
#include "localbackend/store/DocumentQuery.h"
#include "localbackend/store/SqliteConnection.h"
#include "platform/core/Expected.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace fenlark::localbackend {

class SqliteTransaction;

// Documents per table in one SQLite database (a file, or memory for one run). Each document is
// kept as JSON text beside the keys it is selected by (table, household, account, category,
// day, status, person), which are indexed. Every document carries "_id" and "_creationTime".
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
    };
    // The database file at `path`, made owner-only when it is new. A file that is not one of
    // our databases, is damaged (every page is checked), is empty without having been made just
    // now, or comes from a newer version is refused; it and its folder are left as they were.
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
    struct Page {
        QList<QJsonObject> rows;
        bool hasMore = false;
    };
    // `size` rows of the query, newest first, after `query.after`.
    Page page(DocumentQuery query, int size) const;
    qint64 count(const DocumentQuery &query) const;
    // The latest day among the query's documents ("" when there are none).
    QString newestDay(const DocumentQuery &query) const;
    // Sums of "amount" per value of `by` (and `thenBy`).
    struct Total {
        QString key;
        QString thenKey;
        double amount = 0;
    };
    std::vector<Total> totals(const DocumentQuery &query, DocumentKey by,
                              std::optional<DocumentKey> thenBy = std::nullopt) const;
    // What each account's documents come to, kept on every write, so that a balance costs one
    // row per account however long its history: how many there are, their amounts in whole
    // cents, and how many amounts are not whole cents (whose sum only the documents give). On
    // the transactions; the query names the household and the accounts left out.
    struct AccountSum {
        QString account;
        qint64 rows = 0;
        qint64 cents = 0;
        qint64 odd = 0;
    };
    std::vector<AccountSum> accountSums(const DocumentQuery &query) const;
    // The sum of "amount" over the query's documents after `day` or without a day: what came
    // after a day, read from that day on instead of from the start of the history.
    double amountAfter(const DocumentQuery &query, const QString &day) const;
    // Whether an amount is a whole number of cents, so that its sum can be kept exactly.
    static bool isWholeCents(double amount);
    // Sums of "amount" per account (`key`) and bucket (`thenKey`): the first of `bucketEnds`, a
    // rising list of day keys, on or after the document's day; documents after the last end are
    // left out. Read through the account index, in account order: the query names the table and
    // the household.
    std::vector<Total> bucketTotalsByAccount(DocumentQuery query, const QStringList &bucketEnds) const;
    // The same in whole cents (each amount rounded to its cents), of the days after the first
    // end alone, read through the day index: with `centsAfterByAccount` and the sums per account
    // a history of any length costs what its range holds.
    std::vector<Total> bucketCentsByAccount(DocumentQuery query, const QStringList &bucketEnds) const;
    // Sums in whole cents per account of the query's documents after `day` or without a day.
    std::vector<Total> centsAfterByAccount(const DocumentQuery &query, const QString &day) const;
    // Through the category lines (DocumentKeys::lines): `size` rows of the query that count for
    // `category`, newest first, after `query.after`; their number; and the sums of their amounts
    // for the category per month ("yyyy-MM" in `key`), within the query's days. The query names
    // the table, the household and the accounts left out.
    Page categoryPage(DocumentQuery query, const QString &category, int size) const;
    qint64 countInCategory(const DocumentQuery &query, const QString &category) const;
    // The day and id of every such row, newest first, read from the index alone.
    std::vector<PagePosition> categoryRowKeys(const DocumentQuery &query, const QString &category) const;
    std::vector<Total> categoryMonthTotals(const DocumentQuery &query, const QString &category) const;
    // Sums of the category lines' cents and counts of their transactions (each once, by its first
    // line) within the query's days, grouped by the `LineGroup`s in `by`, read from the lines' day
    // index alone. The query names the household and the accounts left out.
    enum LineGroup : unsigned {
        ByMonth = 1u << 0, // `period` is the line's "yyyy-MM"
        ByDay = 1u << 1,   // `period` is the line's day
        ByKind = 1u << 2,
        ByCategory = 1u << 3,
        ByMerchant = 1u << 4,
    };
    struct LineTotal {
        QString period, kind, category, merchant;
        qint64 cents = 0;
        qint64 count = 0;
    };
    std::vector<LineTotal> lineTotals(const DocumentQuery &query, unsigned by) const;
    // Each of the query's category lines as it is read from the lines' day index, in day order,
    // ungrouped: its day, kind, category, merchant, cents, whether its account is one of
    // `marked`, and `count` 1 on its transaction's first line. Grouping in SQL sorts, and a sort
    // of every line of two years costs several times the reading of them. The texts are UTF-8 and
    // last for the one call of `visit`, which must not use the store.
    struct LineView {
        QByteArrayView day, kind, category, merchant;
        bool marked = false;
        qint64 cents = 0;
        qint64 count = 0;
    };
    void eachLine(const DocumentQuery &query, const std::vector<QString> &marked, const std::function<void(const LineView &)> &visit) const;
    // The first and the last day of the query's category lines ("" when there are none).
    std::pair<QString, QString> lineDaySpan(const DocumentQuery &query) const;
    // The statements of `lineTotals` and `eachLine` for a query with days and accounts left out
    // (for a look at their plans).
    static std::string lineTotalsSql(unsigned by, bool withOutside = true);
    static std::string lineScanSql(bool withMarked, bool withOutside = true);
    // What the children of a parent (DocumentKeys::parent) come to, without reading one: how many
    // there are, the day of the first and of the last (the newest, the greatest id among a day's),
    // and the last one's amount. Kept per account on every write, so the cost does not grow with
    // the parents' histories. For each of `parents` that has children among the query's
    // documents; the query names the table, the household and the accounts left out.
    struct ChildRows {
        qint64 count = 0;
        QString firstDay, lastDay;
        double lastAmount = 0;
    };
    QHash<QString, ChildRows> childRows(const DocumentQuery &query, const QStringList &parents) const;
    // The id, account, day and amount of each of the query's documents, newest first, read from
    // the day index alone, without a body: to pick the few rows worth reading (those that pair
    // by size and day) from a day window. A change of other fields does not touch what it read.
    // The texts are UTF-8 and last for the one call of `visit`, which must not use the store.
    struct RowKey {
        QByteArrayView id, account, day;
        std::optional<double> amount;
    };
    void eachRowKey(DocumentQuery query, const std::function<void(const RowKey &)> &visit) const;
    // How many of the query's documents hold a list with at least one entry under the top-level
    // key `field`, counted in the database.
    qint64 countWithList(const DocumentQuery &query, const QString &field) const;
    // What a categorisation rule matches, compared as data (nothing in `text` is a pattern): a
    // merchant (the "merchantName", else the "description") equal to `text`, or a "description"
    // that holds it, both as `ruleText` gives them; or an amount of `cents` either way round.
    struct RuleMatch {
        enum class Kind { Merchant, Keyword, Amount };
        Kind kind = Kind::Merchant;
        QString text; // as `ruleText` gives it
        qint64 cents = 0;
    };
    struct RuleScan {
        QList<QJsonObject> matches; // newest first
        QList<PagePosition> matchedAt; // each match's position, so that a scan can go on after any of them
        int scanned = 0;
        std::optional<PagePosition> last; // the last document looked at
        bool more = false;                // documents after it remain
    };
    // The query's documents newest first, after `query.after`: at most `scanLimit` of them are
    // looked at, the scan ends at the `matchLimit`th match, and only the matches are decoded. The
    // query names the table, the household and the accounts left out.
    RuleScan scanRuleMatches(DocumentQuery query, const RuleMatch &match, int scanLimit, int matchLimit) const;
    // A text as a rule match compares it: without the blanks around it, case-folded.
    static QString ruleText(const QString &text);
    // Every document of a table, and a scan of the whole table: for tools and tests; functions
    // select through the indexed keys.
    QList<QJsonObject> documents(const QString &table) const;
    QList<QJsonObject> find(const QString &table, const std::function<bool(const QJsonObject &)> &match) const;

    // ---- writes ----
    QString insert(const QString &table, QJsonObject document);
    bool patch(const QString &table, const QString &id, const QJsonObject &fields);
    bool replace(const QString &table, const QString &id, QJsonObject document);
    bool remove(const QString &table, const QString &id);
    // Moves the query's documents whose category is `from` and that carry no category lines
    // ("categoryLines") to `to`, in their JSON, their key and their category line, without
    // reading them one by one; those on a day of `keptMonths` ("yyyy-MM") stay. The query names
    // the table, the household and the accounts left out. Documents with category lines are left
    // for the caller. Returns how many moved.
    qint64 moveCategory(const DocumentQuery &query, const QString &from, const QString &to,
                        const std::vector<QString> &keptMonths);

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
        if (auto value = keptValue(key))
            return std::static_pointer_cast<const T>(value);
        std::shared_ptr<const T> value;
        auto reads = readsOf([&] { value = std::make_shared<const T>(compute()); });
        if (reads)
            keepValue(key, std::move(*reads), value);
        return value;
    }
    // How many values are kept now (for tests).
    std::size_t keptCount() const;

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

    bool createSchema();
    bool loadMeta();
    std::optional<SqliteError> saveMeta(Timestamp ts);
    QString newId(const QString &table);
    // A changed document whose keys stay as they were rewrites its body alone, which leaves the
    // key indexes untouched: a commit then writes two pages to the log instead of eight. Its
    // text goes to the text index only when it changed. No `before`: a new document.
    enum class RowWrite { Insert, Update, Body };
    std::optional<SqliteError> writeRow(const QString &table, const QString &id, const QJsonObject &document,
                                        const DocumentKeys &keys, const DocumentKeys *before = nullptr);
    // The document's entry in the text index, which a search finds it by; `rowid` its row's,
    // when the caller knows it (0: looked up).
    std::optional<SqliteError> rememberText(const QString &table, const QString &id, const DocumentKeys &keys, qint64 rowid = 0);
    std::optional<SqliteError> forgetText(const QString &table, const QString &id);
    // The document's category lines, written anew (`keys` none: forgotten; `before`: the keys
    // they were written with; none with `keys`: a new document, which has no lines yet).
    std::optional<SqliteError> keepLines(const QString &table, const QString &id, const DocumentKeys *keys,
                                         const DocumentKeys *before = nullptr);
    // What the accounts the document was on before and is on after come to.
    std::optional<SqliteError> keepAccountSums(const QString &table, const DocumentKeys *before, const DocumentKeys *after);
    // The sums per account made anew from the transactions (a database of an earlier version).
    std::optional<SqliteError> fillAccountSums();
    // What the children of the parents the document named before and names after come to.
    std::optional<SqliteError> keepChildCount(const QString &table, const DocumentKeys *before, const DocumentKeys *after);
    // The first and the last child of one parent on one account, read again from the index.
    std::optional<SqliteError> refreshChildren(const QString &table, const QString &household, const QString &parent,
                                               const QString &account);
    std::optional<SqliteError> upgrade();
    std::optional<QJsonObject> load(const QString &table, const QString &id) const;
    QJsonObject decode(QByteArrayView body) const;
    void record(DocumentRead read) const;
    // How one of the sums by account and bucket reads: through which index, what it adds up,
    // the first bucket it hands back, and what a failure says.
    struct BucketSumsRead
    {
        const char *index;
        const char *amount;
        qsizetype firstBucket;
        const char *what;
        const char *badEnd;
    };
    std::vector<Total> bucketSumsByAccount(const DocumentQuery &query, const QStringList &bucketEnds, const BucketSumsRead &how) const;
    void fail(const char *what, std::optional<SqliteError> error = std::nullopt) const;
    bool failed() const { return bool(m_failure); }
    bool loadTables(const QJsonObject &tables);

    std::shared_ptr<const void> keptValue(const QString &key) const;
    void keepValue(const QString &key, ReadSet reads, std::shared_ptr<const void> value) const;
    // What `work` read, also added to the reads of the run under way (if any); none when a read failed.
    std::optional<ReadSet> readsOf(const std::function<void()> &work) const;
    // Drops the kept values that `writes` touch; every one for a write outside a transaction,
    // whose keys nobody collects.
    void forgetKept(const WriteSet *writes = nullptr);

    mutable std::recursive_mutex m_mutex;
    std::unique_ptr<SqliteConnection> m_db;
    QString m_path;
    bool m_initialized = false;
    Timestamp m_ts = 1;
    std::uint64_t m_nextId = 1;
    bool m_inTransaction = false;
    bool m_changed = false;
    WriteSet m_writes;
    mutable std::optional<SqliteError> m_failure;
    mutable ReadSet *m_reads = nullptr;
    std::function<double()> m_nowMs;
    struct DecodedBodies;
    std::unique_ptr<DecodedBodies> m_decoded;
    // The bucket ends of the sum by bucket running now (under the lock), read by its SQL function.
    mutable QByteArray m_bucketEnds;
    struct KeptValue {
        ReadSet reads;
        std::shared_ptr<const void> value;
    };
    mutable QHash<QString, KeptValue> m_kept;
    // The visitor of the scan of the category lines running now (under the lock), called by its SQL function.
    mutable const std::function<void(const LineView &)> *m_lineVisit = nullptr;
};

} // namespace fenlark::localbackend
