#include "localbackend/store/LocalDocumentStore.h"

#include "localbackend/store/JsonText.h"
#include "localbackend/LocalBackendLogging.h"
#include "localbackend/store/SqliteTransaction.h"

#include <QDateTime>
#include <sqlite3.h>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

constexpr qint64 kApplicationId = 0x466e6c6b; // "Fnlk"
constexpr qint64 kSchemaVersion = 9;
constexpr double kLargestExactInteger = 9007199254740992.0; // 2^53
// SQLite's own automatic checkpoint waits for this many pages in the log.
constexpr int kCheckpointFrames = 1000;

// The text and the tags of the documents that have them (`DocumentKeys::text`, `tags`) under
// their row's rowid, which stays as long as the row (nothing here vacuums). Trigrams find any
// piece of text of three characters or more, in any case.
constexpr const char *kTextIndex = "CREATE VIRTUAL TABLE document_text USING fts5(text, tags, tokenize = 'trigram')";

// A document's parent reference and its index: how children are found (data version 3). Since
// data version 6 it holds the documents that have a parent alone, by day, with their account and
// amount: a parent's newest and oldest children and a page of them are read from it alone.
constexpr const char *kParentColumn = "ALTER TABLE documents ADD COLUMN ref TEXT";
constexpr const char *kParentIndex =
    "CREATE INDEX documents_by_parent ON documents (tbl, household, ref, day, id, account, amount) WHERE ref IS NOT NULL";
// What each parent's children come to per account (data version 6): how many, the first day, and
// the last one's day, id and amount. Kept on every write, so that a reader gets them from one row
// per parent however long its history.
const char *const kChildCountSchema[] = {
    "CREATE TABLE IF NOT EXISTS document_refs (tbl TEXT NOT NULL, household TEXT NOT NULL, ref TEXT NOT NULL, "
    "account TEXT NOT NULL, rows INTEGER NOT NULL, first_day TEXT, last_day TEXT, last_id TEXT, last_amount REAL, "
    "PRIMARY KEY (tbl, household, ref, account)) WITHOUT ROWID",
};
// What each account's transactions come to (data version 9): how many, their amounts in whole
// cents and how many amounts are not whole cents. Kept on every write, so that the balances are
// read from one row per account however long the history.
const char *const kAccountSumSchema[] = {
    "CREATE TABLE IF NOT EXISTS document_sums (tbl TEXT NOT NULL, household TEXT NOT NULL, account TEXT NOT NULL, "
    "rows INTEGER NOT NULL, cents INTEGER NOT NULL, odd INTEGER NOT NULL, PRIMARY KEY (tbl, household, account)) WITHOUT ROWID",
};
// The tables whose documents carry a parent reference (DocumentKeys::parent): those of data
// version 3, and the accounts and pending bank accounts that data version 4 added.
constexpr const char *kTablesWithParents =
    "SELECT id, tbl, body FROM documents WHERE tbl IN ('transactions', 'transactionQuestions', 'accounts', 'plaidPendingAccounts')";
constexpr const char *kTablesWithParentsSince4 =
    "SELECT id, tbl, body FROM documents WHERE tbl IN ('accounts', 'plaidPendingAccounts')";

// What each transaction counts for per category (DocumentKeys::lines), with its day, account
// and amount in the index: a category's rows and sums are read from it alone (data version 5).
// Since data version 8 each line also holds the kind of money, the merchant, the amount in
// cents and whether it is its transaction's first line (which counts the transaction once).
const char *const kLineSchema[] = {
    "CREATE TABLE IF NOT EXISTS document_lines (tbl TEXT NOT NULL, household TEXT, category TEXT NOT NULL, day TEXT, id TEXT NOT NULL, "
    "account TEXT, amount REAL, kind TEXT, merchant TEXT, cents INTEGER, first INTEGER)",
    "CREATE INDEX IF NOT EXISTS document_lines_by_category ON document_lines (tbl, household, category, day, id, account, amount)",
    "CREATE INDEX IF NOT EXISTS document_lines_by_id ON document_lines (id)",
};
const char *const kLineColumnsSince8[] = {"kind TEXT", "merchant TEXT", "cents INTEGER", "first INTEGER"};
// The insights' sums by day, kind, category, account and merchant read this index alone.
constexpr const char *kLineDayIndex =
    "CREATE INDEX IF NOT EXISTS document_lines_by_day ON document_lines (household, day, kind, category, account, merchant, cents, first)";

// Since data version 7 the day index holds each row's account and amount: a window of days is
// paired by size and account from it alone, without a look at the table.
constexpr const char *kDayIndex = "CREATE INDEX documents_by_day ON documents (tbl, household, day, id, account, amount)";

const char *const kSchema[] = {
    "CREATE TABLE documents (id TEXT NOT NULL UNIQUE, tbl TEXT NOT NULL, household TEXT, account TEXT, "
    "category TEXT, day TEXT, status TEXT, person TEXT, amount REAL, body TEXT NOT NULL, ref TEXT)",
    "CREATE INDEX documents_by_household ON documents (tbl, household, id)",
    kDayIndex,
    // Covers the sums per account (balances, net worth) as well as account pages.
    "CREATE INDEX documents_by_account ON documents (tbl, household, account, day, id, amount)",
    "CREATE INDEX documents_by_category ON documents (tbl, household, category, day, id)",
    "CREATE INDEX documents_by_status ON documents (tbl, household, status, day, id)",
    "CREATE INDEX documents_by_person ON documents (tbl, person)",
    kParentIndex,
    kTextIndex,
    "CREATE TABLE meta (key TEXT PRIMARY KEY, value) WITHOUT ROWID",
};

const char *columnOf(DocumentKey key)
{
    switch (key) {
    case DocumentKey::Id: return "id";
    case DocumentKey::Account: return "account";
    case DocumentKey::Category: return "category";
    case DocumentKey::Day: return "day";
    case DocumentKey::Status: return "status";
    case DocumentKey::Person: return "person";
    case DocumentKey::Parent: return "ref";
    }
    return "id";
}

// The WHERE clause of a query and the values it binds, in order.
struct Where {
    std::string sql;
    std::vector<QString> values;
};

QString jsonList(const std::vector<QString> &values)
{
    QJsonArray list;
    for (const auto &v : values)
        list.append(v);
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

// Every value is bound, the text included, so no search text can change the statement; id lists
// go in as one JSON list each, so that every search has the same shape and is prepared once.
// Each way to match gives the rowids it finds through its own index; the query then keeps the
// rows of its order that are among them, which needs no document read.
void addMatch(Where &w, const DocumentQuery &query, const TextMatch &match)
{
    std::vector<std::string> finds;
    const auto inScope = [&](const std::string &condition) {
        w.values.push_back(query.table);
        if (query.household)
            w.values.push_back(*query.household);
        finds.push_back(std::string("SELECT rowid FROM documents WHERE tbl = ?") + (query.household ? " AND household = ?" : "")
                        + " AND " + condition);
    };
    // Every text in a search expression is a phrase in double quotes, its own quotes doubled.
    const auto phrase = [](const QString &text) { return u'"' + QString(text).replace(u'"', u"\"\""_s) + u'"'; };
    QStringList expression;
    if (!match.text.isEmpty()) {
        if (match.text.toUcs4().size() >= 3) {
            expression.append(u"{text} : "_s + phrase(match.text));
        } else {
            // Too short for trigrams: the index's texts are read one by one, still far less than the documents.
            QString pattern = match.text;
            pattern.replace(u'\\', u"\\\\"_s).replace(u'%', u"\\%"_s).replace(u'_', u"\\_"_s);
            finds.push_back("SELECT rowid FROM document_text WHERE text LIKE ? ESCAPE '\\'");
            w.values.push_back(u'%' + pattern + u'%');
        }
    }
    // Blanks on both sides: one id never matches inside a longer one.
    for (const auto &tag : match.tags)
        expression.append(u"{tags} : "_s + phrase(u' ' + tag + u' '));
    if (!expression.isEmpty()) {
        finds.push_back("SELECT rowid FROM document_text WHERE document_text MATCH ?");
        w.values.push_back(expression.join(u" OR "_s));
    }
    const auto anyOf = [&](const std::vector<QString> &ids, const std::string &condition) {
        if (ids.empty())
            return;
        inScope(condition);
        w.values.push_back(jsonList(ids));
    };
    anyOf(match.accounts, "account IN (SELECT value FROM json_each(?))");
    anyOf(match.categories, "category IN (SELECT value FROM json_each(?))");
    if (match.cents) {
        inScope("round(abs(amount) * 100) = CAST(? AS INTEGER)");
        w.values.push_back(QString::number(*match.cents));
    }
    if (finds.empty()) {
        w.sql += " AND 0";
        return;
    }
    w.sql += " AND rowid IN (";
    for (std::size_t i = 0; i < finds.size(); ++i)
        w.sql += (i ? " UNION ALL " : "") + finds[i];
    w.sql += ")";
}

Where whereOf(const DocumentQuery &query)
{
    Where w{" WHERE tbl = ?", {query.table}};
    if (query.household) {
        w.sql += " AND household = ?";
        w.values.push_back(*query.household);
    }
    for (const auto &[key, value] : query.equal) {
        w.sql += std::string(" AND ") + columnOf(key) + " = ?";
        w.values.push_back(value);
    }
    if (query.dayFrom) {
        w.sql += " AND day >= ?";
        w.values.push_back(*query.dayFrom);
    }
    if (query.dayTo) {
        w.sql += " AND day <= ?";
        w.values.push_back(*query.dayTo);
    }
    if (query.after) {
        w.sql += " AND (day < ? OR (day = ? AND id < ?))";
        w.values.insert(w.values.end(), {query.after->day, query.after->day, query.after->id});
    }
    if (!query.outside.empty()) {
        // One JSON list, so that the statement keeps one shape however many accounts are left out.
        w.sql += query.table == u"accounts"_s ? " AND id NOT IN (SELECT value FROM json_each(?))"
                                               : " AND (account IS NULL OR account NOT IN (SELECT value FROM json_each(?)))";
        w.values.push_back(jsonList(query.outside));
    }
    if (query.match)
        addMatch(w, query, *query.match);
    return w;
}

// The limit is bound, not written in, so that each shape of query is prepared once.
std::string orderOf(const DocumentQuery &query)
{
    return std::string(query.newestFirst ? " ORDER BY day DESC, id DESC" : " ORDER BY id") + (query.limit >= 0 ? " LIMIT ?" : "");
}

void bindLimit(SqliteStatement &statement, const DocumentQuery &query, const Where &where)
{
    if (query.limit >= 0)
        statement.bind(int(where.values.size()) + 1, qint64(query.limit));
}

// Lends a kept statement for one use: reset when the use ends, so that no read stays open.
struct Use {
    SqliteStatement &statement;
    ~Use() { statement.reset(); }
};

std::optional<QString> orNull(const QString &text) { return text; }

void bindAll(SqliteStatement &statement, const std::vector<QString> &values, int first = 1)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        statement.bind(first + int(i), values[i]);
}

// The columns a query's WHERE looks at; a text match, every one.
KeyColumns whereColumns(const DocumentQuery &query)
{
    if (query.match)
        return kAllKeyColumns;
    KeyColumns columns = 0;
    for (const auto &[key, value] : query.equal)
        columns |= keyColumn(key);
    if (query.dayFrom || query.dayTo || query.after)
        columns |= keyColumn(DocumentKey::Day);
    if (!query.outside.empty())
        columns |= keyColumn(query.table == u"accounts"_s ? DocumentKey::Id : DocumentKey::Account);
    return columns;
}

// What a query reads, for invalidation: the day range when it has one, else its first key.
DocumentRead readOf(const DocumentQuery &query, bool keysOnly = false)
{
    DocumentRead read{query.table, query.household, std::nullopt, std::nullopt, std::nullopt, keysOnly};
    if (query.dayFrom || query.dayTo || query.after) {
        read.key = DocumentKey::Day;
        read.low = query.dayFrom;
        read.high = query.after ? std::optional(query.after->day) : query.dayTo;
    } else if (!query.equal.empty()) {
        read.key = query.equal.front().first;
        read.low = read.high = query.equal.front().second;
    }
    return read;
}

QJsonObject decoded(QByteArrayView json)
{
    return QJsonDocument::fromJson(QByteArray::fromRawData(json.data(), json.size())).object();
}

// Bodies decoded lately. Each commit runs the queries it touches again, and they mostly read
// the documents their last run read: taking those from here spares parsing them anew.
constexpr qsizetype kDecodedBodies = 2048;

bool isWholeNumberInRange(const QJsonValue &value)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    return std::isfinite(d) && d >= 0 && d <= kLargestExactInteger && std::floor(d) == d;
}

// bucket_sums(day, amount): one group's sums per bucket. The bucket ends, rising days back to
// back, are the function's data (LocalDocumentStore::m_bucketEnds); a document goes to the first
// end on or after its day, one after the last end to none. The answer is a blob of BucketSum,
// one per bucket that got a document, in bucket order. Amounts are added in the order SQLite
// hands the rows over, as a sum would; the account index hands them over by day.
constexpr qsizetype kDayKeyLength = 10;

struct BucketSum {
    qint32 bucket;
    double sum;
};

struct BucketSums {
    std::vector<double> sums;
    std::vector<unsigned char> used;
    int bucket = 0; // where the last day went: the next one is mostly there or a little later
};

// `day` compared with the end `end` (kDayKeyLength characters).
int compareDay(const char *end, const char *day, int dayLength)
{
    if (dayLength == kDayKeyLength)
        return std::memcmp(end, day, kDayKeyLength);
    const int common = std::memcmp(end, day, std::size_t(std::min<int>(kDayKeyLength, dayLength)));
    return common != 0 ? common : int(kDayKeyLength) - dayLength;
}

void bucketSumsStep(sqlite3_context *context, int, sqlite3_value **argv)
{
    auto **state = static_cast<BucketSums **>(sqlite3_aggregate_context(context, sizeof(BucketSums *)));
    if (!state) {
        sqlite3_result_error_nomem(context);
        return;
    }
    const auto &endsText = *static_cast<const QByteArray *>(sqlite3_user_data(context));
    const char *ends = endsText.constData();
    const int count = int(endsText.size() / kDayKeyLength);
    if (!*state)
        *state = new BucketSums{std::vector<double>(std::size_t(count)), std::vector<unsigned char>(std::size_t(count))};
    BucketSums &s = **state;
    const auto *dayText = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const char *day = dayText ? dayText : "";
    const int dayLength = dayText ? sqlite3_value_bytes(argv[0]) : 0;
    const auto endAt = [&](int i) { return ends + qsizetype(i) * kDayKeyLength; };
    int bucket = s.bucket;
    if (bucket > 0 && compareDay(endAt(bucket - 1), day, dayLength) >= 0)
        bucket = 0; // an earlier day than the last one: look from the start
    while (bucket < count && compareDay(endAt(bucket), day, dayLength) < 0)
        ++bucket;
    if (bucket == count)
        return;
    s.bucket = bucket;
    s.sums[std::size_t(bucket)] += sqlite3_value_double(argv[1]);
    s.used[std::size_t(bucket)] = 1;
}

// line_visit(day, kind, category, merchant, marked, cents, first): hands each row it is given, as
// it is read, to the visitor of the scan running now (LocalDocumentStore::m_lineVisit).
void lineVisitStep(sqlite3_context *context, int, sqlite3_value **argv)
{
    using Visit = std::function<void(const LocalDocumentStore::LineView &)>;
    const Visit *visit = *static_cast<const Visit *const *>(sqlite3_user_data(context));
    if (!visit)
        return;
    // The text first, then its length (SQLite's order).
    const auto text = [&](int i) {
        const auto *data = reinterpret_cast<const char *>(sqlite3_value_text(argv[i]));
        return QByteArrayView(data, data ? sqlite3_value_bytes(argv[i]) : 0);
    };
    LocalDocumentStore::LineView line;
    line.day = text(0);
    line.kind = text(1);
    line.category = text(2);
    line.merchant = text(3);
    line.marked = sqlite3_value_int(argv[4]) != 0;
    line.cents = sqlite3_value_int64(argv[5]);
    line.count = sqlite3_value_int64(argv[6]);
    (*visit)(line);
}

void lineVisitFinal(sqlite3_context *context) { sqlite3_result_null(context); }

void bucketSumsFinal(sqlite3_context *context)
{
    auto **state = static_cast<BucketSums **>(sqlite3_aggregate_context(context, 0));
    if (!state || !*state) {
        sqlite3_result_null(context);
        return;
    }
    const std::unique_ptr<BucketSums> sums(*state);
    *state = nullptr;
    std::vector<BucketSum> out;
    for (std::size_t i = 0; i < sums->sums.size(); ++i)
        if (sums->used[i])
            out.push_back({qint32(i), sums->sums[i]});
    sqlite3_result_blob(context, out.data(), int(out.size() * sizeof(BucketSum)), SQLITE_TRANSIENT);
}

// rule_text(text): LocalDocumentStore::ruleText in SQL, so that a rule's value and a document's
// text are compared the same way in both.
void ruleTextFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const QByteArray folded = LocalDocumentStore::ruleText(QString::fromUtf8(text, sqlite3_value_bytes(argv[0]))).toUtf8();
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

} // namespace

// Keyed by the body's text itself, so that a write or a rollback can never leave a stale entry.
struct LocalDocumentStore::DecodedBodies {
    QHash<QByteArray, QJsonObject> documents;
};

LocalDocumentStore::LocalDocumentStore()
    : m_nowMs([] { return double(QDateTime::currentMSecsSinceEpoch()); })
    , m_decoded(std::make_unique<DecodedBodies>())
{
    auto db = SqliteConnection::open(u":memory:"_s, SqliteConnection::Mode::ReadWriteCreate);
    if (!db) {
        qCCritical(lcLocalBackend) << "cannot open an in-memory database:" << db.error().message;
        return;
    }
    m_db = std::move(*db);
    m_db->addAggregate("bucket_sums", 2, &m_bucketEnds, bucketSumsStep, bucketSumsFinal);
    m_db->addAggregate("line_visit", 7, &m_lineVisit, lineVisitStep, lineVisitFinal);
    m_db->addScalar("rule_text", 1, ruleTextFunction);
    SqliteTransaction transaction(*m_db, SqliteTransaction::Kind::Write);
    m_initialized = createSchema() && !saveMeta(m_ts) && !transaction.commit();
}

LocalDocumentStore::LocalDocumentStore(std::unique_ptr<SqliteConnection> db, QString path)
    : m_db(std::move(db))
    , m_path(std::move(path))
    , m_nowMs([] { return double(QDateTime::currentMSecsSinceEpoch()); })
    , m_decoded(std::make_unique<DecodedBodies>())
{
    if (m_db) {
        m_db->addAggregate("bucket_sums", 2, &m_bucketEnds, bucketSumsStep, bucketSumsFinal);
        m_db->addAggregate("line_visit", 7, &m_lineVisit, lineVisitStep, lineVisitFinal);
        m_db->addScalar("rule_text", 1, ruleTextFunction);
    }
}

LocalDocumentStore::~LocalDocumentStore() = default;

Expected<std::unique_ptr<LocalDocumentStore>, QString> LocalDocumentStore::open(const QString &path,
                                                                                const OpenOptions &options)
{
    // A refused file leaves the folder as it was: what the attempt made beside it goes again.
    const QStringList beside{path, path + u"-wal"_s, path + u"-shm"_s, path + u"-journal"_s};
    QList<bool> existed;
    for (const QString &file : beside)
        existed.append(QFileInfo::exists(file));
    auto opened = openFile(path, options);
    if (!opened) {
        for (qsizetype i = 0; i < beside.size(); ++i)
            if (!existed[i])
                QFile::remove(beside[i]);
    }
    return opened;
}

Expected<std::unique_ptr<LocalDocumentStore>, QString> LocalDocumentStore::openFile(const QString &path,
                                                                                    const OpenOptions &options)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return Unexpected(u"%1 is not a file"_s.arg(path));
    // Only a file made here starts empty. One found empty lost its data (a disk fault, a copy cut
    // short) unless its write-ahead log holds it; filling it anew would hide that.
    if (info.exists() && info.size() == 0 && QFileInfo(path + u"-wal"_s).size() == 0)
        return Unexpected(u"%1 is empty: the data it held is gone. Restore it from a backup, or move it away to start "
                          "with a new household; it was left as it is"_s.arg(path));
    if (!info.exists()) {
        // Owner-only from the first byte; SQLite gives its log files the same permissions.
        const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0)
            return Unexpected(u"cannot create %1: %2"_s.arg(path, qt_error_string(errno)));
        ::close(fd);
    }
    auto opened = SqliteConnection::open(path, SqliteConnection::Mode::ReadWrite, options.vfs);
    if (!opened)
        return Unexpected(u"cannot open %1: %2"_s.arg(path, opened.error().message));
    SqliteConnection &db = **opened;
    const auto refuse = [&](const QString &why) {
        db.keepLogOnClose();
        return Unexpected(path + u' ' + why);
    };
    db.exec("PRAGMA busy_timeout = 2000");
    // One backend per database: the first read takes a lock that is held until it closes.
    db.exec("PRAGMA locking_mode = EXCLUSIVE");
    const auto applicationId = db.integer("PRAGMA application_id");
    const auto version = db.integer("PRAGMA user_version");
    const auto objects = db.integer("SELECT count(*) FROM sqlite_master");
    if (!applicationId || !version || !objects) {
        const SqliteError error = db.lastError();
        if (error.isBusy())
            return refuse(u"is in use by another program (is Fenlark already running?)"_s);
        if (error.isNotDatabase())
            return refuse(u"is damaged or is not a Fenlark database (%1); it was left as it is"_s.arg(error.message));
        return refuse(u"cannot be read: %1"_s.arg(error.message));
    }
    bool initialized = true;
    if (*applicationId == 0 && *objects == 0)
        initialized = false; // new, or its first transaction never committed
    else if (*applicationId != kApplicationId)
        return refuse(u"is not a Fenlark database; it was left as it is"_s);
    else if (*version > kSchemaVersion)
        return refuse(u"was written by a newer version of Fenlark (data version %1; this version reads up to %2); "
                      "it was left as it is"_s.arg(*version).arg(kSchemaVersion));
    else if (*version < 1)
        return refuse(u"is damaged: it has no data version; it was left as it is"_s);
    // Damage in any page is found now, not at the first write to it.
    if (initialized) {
        const auto check = db.text("PRAGMA quick_check(1)");
        if (check != u"ok"_s)
            return refuse(u"is damaged (%1). Restore it from a backup, or move it away to start with a new household; "
                          "it was left as it is"_s.arg(check ? *check : db.lastError().message));
    }

    if (db.text("PRAGMA journal_mode = WAL") != u"wal"_s)
        return refuse(u"cannot keep a write-ahead log: %1"_s.arg(db.lastError().message));
    // Each commit reaches the disk before it is acknowledged.
    db.exec("PRAGMA synchronous = FULL");
    db.deferCheckpoints();
    // A household's indexes and recent documents stay in memory between queries.
    db.exec("PRAGMA cache_size = -65536");
    std::unique_ptr<LocalDocumentStore> store(new LocalDocumentStore(std::move(*opened), path));
    store->m_initialized = initialized;
    if (initialized && !store->loadMeta()) {
        store->m_db->keepLogOnClose();
        return Unexpected(u"%1 is damaged: its bookkeeping cannot be read; it was left as it is"_s.arg(path));
    }
    if (initialized && *version < kSchemaVersion) {
        if (const auto error = store->upgrade()) {
            store->m_db->keepLogOnClose();
            return Unexpected(u"%1 could not be brought up to date (%2); it was left as it is"_s.arg(path, error->message));
        }
    }
    return store;
}

// Data version 1 had no text index, version 2 no parent reference, version 3 none on accounts
// and pending bank accounts, version 4 no category lines, version 5 no counts of children and
// version 6 a day index without accounts and amounts: what is missing is built from the
// documents, in one transaction.
std::optional<SqliteError> LocalDocumentStore::upgrade()
{
    SqliteTransaction transaction(*m_db, SqliteTransaction::Kind::Write);
    const auto version = m_db->integer("PRAGMA user_version");
    if (!transaction.isOpen() || !version)
        return m_db->lastError();
    const auto eachDocument = [&](const char *sql, const std::function<std::optional<SqliteError>(const QString &, const QString &,
                                                                                                 const DocumentKeys &)> &visit)
        -> std::optional<SqliteError> {
        SqliteStatement &statement = m_db->cached(sql);
        const Use use{statement};
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row) {
            const QString id = statement.text(0), table = statement.text(1);
            if (auto error = visit(table, id, DocumentKeys::of(table, decoded(statement.bytes(2)))))
                return error;
        }
        if (step == SqliteStatement::Step::Failed)
            return m_db->lastError();
        return std::nullopt;
    };
    if (*version < 2) {
        if (!m_db->exec(kTextIndex))
            return m_db->lastError();
        if (auto error = eachDocument("SELECT id, tbl, body FROM documents WHERE tbl = 'transactions'",
                                      [&](const QString &table, const QString &id, const DocumentKeys &keys) {
                                          return rememberText(table, id, keys);
                                      }))
            return error;
    }
    if (*version < 4) {
        if (*version < 3 && (!m_db->exec(kParentColumn) || !m_db->exec(kParentIndex)))
            return m_db->lastError();
        const auto fill = [&](const QString &table, const QString &id, const DocumentKeys &keys) -> std::optional<SqliteError> {
            if (keys.parent.isEmpty())
                return std::nullopt;
            SqliteStatement &update = m_db->cached("UPDATE documents SET ref = ? WHERE id = ? AND tbl = ?");
            const Use use{update};
            update.bind(1, keys.parent).bind(2, id).bind(3, table);
            if (!update.run())
                return m_db->lastError();
            return std::nullopt;
        };
        // The rows are read into memory first: an update while the same table is being stepped
        // through could visit a row twice.
        std::vector<std::tuple<QString, QString, DocumentKeys>> rows;
        if (auto error = eachDocument(*version < 3 ? kTablesWithParents : kTablesWithParentsSince4,
                                      [&](const QString &table, const QString &id, const DocumentKeys &keys) {
                                          rows.emplace_back(table, id, keys);
                                          return std::optional<SqliteError>();
                                      }))
            return error;
        for (const auto &[table, id, keys] : rows)
            if (auto error = fill(table, id, keys))
                return error;
    }
    if (*version < 5) {
        for (const char *sql : kLineSchema)
            if (!m_db->exec(sql))
                return m_db->lastError();
        if (!m_db->exec("DELETE FROM document_lines"))
            return m_db->lastError();
        if (auto error = eachDocument("SELECT id, tbl, body FROM documents WHERE tbl = 'transactions'",
                                      [&](const QString &table, const QString &id, const DocumentKeys &keys) {
                                          return keepLines(table, id, &keys);
                                      }))
            return error;
    }
    if (*version < 6) {
        if (!m_db->exec("DROP INDEX IF EXISTS documents_by_parent") || !m_db->exec(kParentIndex))
            return m_db->lastError();
        for (const char *sql : kChildCountSchema)
            if (!m_db->exec(sql))
                return m_db->lastError();
        if (!m_db->exec("DELETE FROM document_refs")
            || !m_db->exec("INSERT INTO document_refs (tbl, household, ref, account, rows) SELECT tbl, coalesce(household, ''), ref, "
                           "coalesce(account, ''), count(*) FROM documents WHERE ref IS NOT NULL GROUP BY 1, 2, 3, 4"))
            return m_db->lastError();
        std::vector<std::array<QString, 4>> groups;
        {
            SqliteStatement &statement = m_db->cached("SELECT tbl, household, ref, account FROM document_refs");
            const Use use{statement};
            SqliteStatement::Step step;
            while ((step = statement.step()) == SqliteStatement::Step::Row)
                groups.push_back({statement.text(0), statement.text(1), statement.text(2), statement.text(3)});
            if (step == SqliteStatement::Step::Failed)
                return m_db->lastError();
        }
        for (const auto &[table, household, parent, account] : groups)
            if (auto error = refreshChildren(table, household, parent, account))
                return error;
    }
    if (*version < 7 && (!m_db->exec("DROP INDEX IF EXISTS documents_by_day") || !m_db->exec(kDayIndex)))
        return m_db->lastError();
    if (*version < 8) {
        // Lines made before version 5 above have the new columns already.
        if (*version >= 5) {
            for (const char *definition : kLineColumnsSince8) {
                // A column already there (a database made by this version, its number set back) stays.
                const std::string column = std::string(definition).substr(0, std::string(definition).find(' '));
                const auto present =
                    m_db->integer(("SELECT count(*) FROM pragma_table_info('document_lines') WHERE name = '" + column + "'").c_str());
                if (!present)
                    return m_db->lastError();
                if (*present == 0 && !m_db->exec(("ALTER TABLE document_lines ADD COLUMN " + std::string(definition)).c_str()))
                    return m_db->lastError();
            }
            if (!m_db->exec("DELETE FROM document_lines"))
                return m_db->lastError();
            if (auto error = eachDocument("SELECT id, tbl, body FROM documents WHERE tbl = 'transactions'",
                                          [&](const QString &table, const QString &id, const DocumentKeys &keys) {
                                              return keepLines(table, id, &keys);
                                          }))
                return error;
        }
        if (!m_db->exec(kLineDayIndex))
            return m_db->lastError();
    }
    if (*version < 9)
        if (auto error = fillAccountSums())
            return error;
    if (!m_db->exec(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str()))
        return m_db->lastError();
    return transaction.commit();
}

bool LocalDocumentStore::createSchema()
{
    for (const char *sql : kSchema)
        if (!m_db->exec(sql))
            return false;
    for (const char *sql : kLineSchema)
        if (!m_db->exec(sql))
            return false;
    if (!m_db->exec(kLineDayIndex))
        return false;
    for (const char *sql : kChildCountSchema)
        if (!m_db->exec(sql))
            return false;
    for (const char *sql : kAccountSumSchema)
        if (!m_db->exec(sql))
            return false;
    return m_db->exec(("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str())
        && m_db->exec(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
}

bool LocalDocumentStore::loadMeta()
{
    SqliteStatement &statement = m_db->cached("SELECT key, value FROM meta");
    const Use use{statement};
    SqliteStatement::Step step;
    bool haveTimestamp = false, haveNextId = false;
    while ((step = statement.step()) == SqliteStatement::Step::Row) {
        const QString key = statement.text(0);
        if (key == u"timestamp"_s) {
            m_ts = Timestamp(statement.integer(1));
            haveTimestamp = true;
        } else if (key == u"nextId"_s) {
            m_nextId = std::uint64_t(statement.integer(1));
            haveNextId = true;
        }
    }
    return step == SqliteStatement::Step::Done && haveTimestamp && haveNextId;
}

std::optional<SqliteError> LocalDocumentStore::saveMeta(Timestamp ts)
{
    SqliteStatement &statement = m_db->cached("INSERT OR REPLACE INTO meta (key, value) VALUES ('timestamp', ?), ('nextId', ?)");
    const Use use{statement};
    statement.bind(1, qint64(ts)).bind(2, qint64(m_nextId));
    if (!statement.run())
        return m_db->lastError(); // before the statement is reset
    return std::nullopt;
}

bool LocalDocumentStore::isInitialized() const
{
    std::lock_guard lock(m_mutex);
    return m_initialized;
}

bool LocalDocumentStore::initialize(const std::function<bool()> &fill, QString *error)
{
    std::lock_guard lock(m_mutex);
    if (m_initialized)
        return true;
    bool schema = false;
    const CommitResult result = transact([&] {
        schema = createSchema();
        m_changed = true; // the tables themselves are the change
        return schema && fill();
    });
    if (!result.ts) {
        if (error && result.failure)
            *error = u"%1 could not be set up: %2"_s.arg(m_path, failureText(*result.failure));
        else if (error && error->isEmpty())
            *error = u"%1 could not be set up"_s.arg(m_path);
        return false;
    }
    m_initialized = true;
    return true;
}

LocalDocumentStore::Timestamp LocalDocumentStore::timestamp() const
{
    std::lock_guard lock(m_mutex);
    return m_ts;
}

void LocalDocumentStore::record(DocumentRead read) const
{
    if (m_reads)
        addRead(*m_reads, std::move(read));
}

void LocalDocumentStore::fail(const char *what, std::optional<SqliteError> failure) const
{
    const SqliteError error = failure ? *failure : m_db->lastError();
    qCWarning(lcLocalBackend) << what << "failed:" << error.message;
    if ((m_inTransaction || m_reads) && !m_failure)
        m_failure = error;
}

// ---- reads ----

QJsonObject LocalDocumentStore::decode(QByteArrayView body) const
{
    auto &documents = m_decoded->documents;
    if (const auto it = documents.constFind(QByteArray::fromRawData(body.data(), body.size())); it != documents.constEnd())
        return *it;
    QJsonObject document = decoded(body);
    if (documents.size() >= kDecodedBodies)
        documents.clear();
    documents.insert(body.toByteArray(), document);
    return document;
}

std::optional<QJsonObject> LocalDocumentStore::load(const QString &table, const QString &id) const
{
    SqliteStatement &statement = m_db->cached("SELECT body FROM documents WHERE id = ? AND tbl = ?");
    const Use use{statement};
    statement.bind(1, id).bind(2, table);
    switch (statement.step()) {
    case SqliteStatement::Step::Row: return decode(statement.bytes(0));
    case SqliteStatement::Step::Done: return std::nullopt;
    case SqliteStatement::Step::Failed: break;
    }
    fail("reading a document");
    return std::nullopt;
}

std::optional<QJsonObject> LocalDocumentStore::get(const QString &table, const QString &id) const
{
    std::lock_guard lock(m_mutex);
    record({table, std::nullopt, DocumentKey::Id, id, id});
    return load(table, id);
}

std::optional<std::pair<QString, QJsonObject>> LocalDocumentStore::getAny(const QString &id) const
{
    std::lock_guard lock(m_mutex);
    record({QString(), std::nullopt, DocumentKey::Id, id, id});
    SqliteStatement &statement = m_db->cached("SELECT tbl, body FROM documents WHERE id = ?");
    const Use use{statement};
    statement.bind(1, id);
    switch (statement.step()) {
    case SqliteStatement::Step::Row: return std::make_pair(statement.text(0), decode(statement.bytes(1)));
    case SqliteStatement::Step::Done: return std::nullopt;
    case SqliteStatement::Step::Failed: break;
    }
    fail("reading a document");
    return std::nullopt;
}

QList<QJsonObject> LocalDocumentStore::select(const DocumentQuery &query) const
{
    std::lock_guard lock(m_mutex);
    record(readOf(query));
    const Where where = whereOf(query);
    SqliteStatement &statement = m_db->cached("SELECT body FROM documents" + where.sql + orderOf(query));
    const Use use{statement};
    bindAll(statement, where.values);
    bindLimit(statement, query, where);
    QList<QJsonObject> out;
    SqliteStatement::Step step;
    while ((step = statement.step()) == SqliteStatement::Step::Row)
        out.append(decode(statement.bytes(0)));
    if (step == SqliteStatement::Step::Failed)
        fail("selecting documents");
    return out;
}

LocalDocumentStore::Page LocalDocumentStore::page(DocumentQuery query, int size) const
{
    std::lock_guard lock(m_mutex);
    query.newestFirst = true;
    query.limit = std::max(0, size) + 1; // one more tells whether the page is the last
    const Where where = whereOf(query);
    SqliteStatement &statement = m_db->cached("SELECT day, body FROM documents" + where.sql + orderOf(query));
    const Use use{statement};
    bindAll(statement, where.values);
    bindLimit(statement, query, where);
    Page page;
    QString lowest;
    SqliteStatement::Step step;
    while ((step = statement.step()) == SqliteStatement::Step::Row) {
        if (page.rows.size() == size) {
            page.hasMore = true;
            lowest = statement.text(0);
            break;
        }
        page.rows.append(decode(statement.bytes(1)));
    }
    if (step == SqliteStatement::Step::Failed)
        fail("reading a page");
    // A last page depends on what the query names; a page with more after it on the days from
    // the row after it to its top. (Only a day range carries over into that: a range of
    // another key read as days would match no write at all.)
    DocumentRead read = readOf(query);
    if (page.hasMore) {
        if (read.key != DocumentKey::Day)
            read.high.reset();
        read.key = DocumentKey::Day;
        read.low = lowest;
    }
    record(std::move(read));
    return page;
}

qint64 LocalDocumentStore::count(const DocumentQuery &query) const
{
    std::lock_guard lock(m_mutex);
    DocumentRead read = readOf(query, true);
    read.columns = whereColumns(query);
    record(std::move(read));
    const Where where = whereOf(query);
    SqliteStatement &statement = m_db->cached("SELECT count(*) FROM documents" + where.sql);
    const Use use{statement};
    bindAll(statement, where.values);
    if (statement.step() != SqliteStatement::Step::Row) {
        fail("counting documents");
        return 0;
    }
    return statement.integer(0);
}

QString LocalDocumentStore::newestDay(const DocumentQuery &query) const
{
    std::lock_guard lock(m_mutex);
    const Where where = whereOf(query);
    SqliteStatement &statement = m_db->cached("SELECT max(day) FROM documents" + where.sql);
    const Use use{statement};
    bindAll(statement, where.values);
    QString newest;
    if (statement.step() == SqliteStatement::Step::Row)
        newest = statement.text(0);
    else
        fail("finding the newest day");
    // Only a document at or after the newest day can change the answer.
    DocumentRead read = readOf(query, true);
    read.key = DocumentKey::Day;
    if (!newest.isEmpty())
        read.low = newest;
    read.columns = whereColumns(query) | keyColumn(DocumentKey::Day);
    record(std::move(read));
    return newest;
}

std::vector<LocalDocumentStore::Total> LocalDocumentStore::totals(const DocumentQuery &query, DocumentKey by,
                                                                  std::optional<DocumentKey> thenBy) const
{
    std::lock_guard lock(m_mutex);
    DocumentRead read = readOf(query, true);
    read.columns = whereColumns(query) | keyColumn(by) | (thenBy ? keyColumn(*thenBy) : 0) | kAmountColumn;
    record(std::move(read));
    const Where where = whereOf(query);
    const std::string groups = thenBy ? std::string(columnOf(by)) + ", " + columnOf(*thenBy) : std::string(columnOf(by));
    SqliteStatement &statement = m_db->cached("SELECT " + groups + (thenBy ? "" : ", NULL") + ", total(amount) FROM documents"
                                              + where.sql + " GROUP BY " + groups + " ORDER BY " + groups);
    const Use use{statement};
    bindAll(statement, where.values);
    std::vector<Total> out;
    SqliteStatement::Step step;
    while ((step = statement.step()) == SqliteStatement::Step::Row)
        out.push_back({statement.text(0), statement.text(1), statement.real(2)});
    if (step == SqliteStatement::Step::Failed)
        fail("adding up amounts");
    return out;
}

std::vector<LocalDocumentStore::AccountSum> LocalDocumentStore::accountSums(const DocumentQuery &query) const
{
    std::vector<AccountSum> out;
    if (!query.household)
        return out;
    std::lock_guard lock(m_mutex);
    // What a sum per account of every document reads.
    DocumentRead read = readOf(query, true);
    read.columns = whereColumns(query) | keyColumn(DocumentKey::Account) | kAmountColumn;
    record(std::move(read));
    const bool outside = !query.outside.empty();
    SqliteStatement &statement = m_db->cached(std::string("SELECT account, rows, cents, odd FROM document_sums WHERE tbl = ? AND household = ?")
                                              + (outside ? " AND account NOT IN (SELECT value FROM json_each(?))" : "") + " ORDER BY account");
    const Use use{statement};
    statement.bind(1, query.table).bind(2, *query.household);
    if (outside)
        statement.bind(3, jsonList(query.outside));
    SqliteStatement::Step step;
    while ((step = statement.step()) == SqliteStatement::Step::Row)
        out.push_back({statement.text(0), statement.integer(1), statement.integer(2), statement.integer(3)});
    if (step == SqliteStatement::Step::Failed)
        fail("reading the sums per account");
    return out;
}

double LocalDocumentStore::amountAfter(const DocumentQuery &query, const QString &day) const
{
    std::lock_guard lock(m_mutex);
    // A document that is, or was, on a later day or on none.
    DocumentRead read = readOf(query, true);
    read.columns = whereColumns(query) | keyColumn(DocumentKey::Account) | keyColumn(DocumentKey::Day) | kAmountColumn;
    read.key = DocumentKey::Day;
    read.low = day;
    read.high.reset();
    record(read);
    read.low = read.high = QString();
    record(std::move(read));
    const Where where = whereOf(query);
    double sum = 0;
    // Apart, so that each is a range of the account index.
    for (const bool later : {true, false}) {
        SqliteStatement &statement = m_db->cached("SELECT total(amount) FROM documents INDEXED BY documents_by_account" + where.sql
                                                  + (later ? " AND day > ?" : " AND day IS NULL"));
        const Use use{statement};
        bindAll(statement, where.values);
        if (later)
            statement.bind(int(where.values.size()) + 1, day);
        if (statement.step() != SqliteStatement::Step::Row) {
            fail("adding up amounts after a day");
            return 0;
        }
        sum += statement.real(0);
    }
    return sum;
}

std::vector<LocalDocumentStore::Total> LocalDocumentStore::bucketTotalsByAccount(DocumentQuery query,
                                                                                 const QStringList &bucketEnds) const
{
    if (bucketEnds.isEmpty())
        return {};
    query.dayTo = query.dayTo ? std::min(*query.dayTo, bucketEnds.last()) : bucketEnds.last();
    // The account index holds every column read here and is read in its own order, so each
    // document is looked at once and grouped without a sort.
    return bucketSumsByAccount(query, bucketEnds, {"documents_by_account", "amount", 0, "adding up amounts by bucket", "adding up amounts by bucket: a bucket end is not a day"});
}

std::vector<LocalDocumentStore::Total> LocalDocumentStore::bucketCentsByAccount(DocumentQuery query, const QStringList &bucketEnds) const
{
    if (bucketEnds.size() < 2)
        return {};
    // The first end's own day goes to the first bucket, which is left out.
    query.dayFrom = query.dayFrom ? std::max(*query.dayFrom, bucketEnds.first()) : bucketEnds.first();
    query.dayTo = query.dayTo ? std::min(*query.dayTo, bucketEnds.last()) : bucketEnds.last();
    // The day index holds every column read here; the range's rows are few, so their sort by
    // account costs little. Sums of whole cents do not depend on the order they come in.
    return bucketSumsByAccount(query, bucketEnds, {"documents_by_day", "round(amount * 100)", 1, "adding up cents by bucket", "adding up cents by bucket: a bucket end is not a day"});
}

std::vector<LocalDocumentStore::Total> LocalDocumentStore::bucketSumsByAccount(const DocumentQuery &query, const QStringList &bucketEnds,
                                                                               const BucketSumsRead &how) const
{
    std::vector<Total> out;
    std::lock_guard lock(m_mutex);
    m_bucketEnds.clear();
    for (const auto &end : bucketEnds) {
        if (end.size() != kDayKeyLength) {
            fail(how.badEnd);
            return out;
        }
        m_bucketEnds += end.toLatin1();
    }
    DocumentRead read = readOf(query, true);
    read.columns = whereColumns(query) | keyColumn(DocumentKey::Account) | keyColumn(DocumentKey::Day) | kAmountColumn;
    record(std::move(read));
    const Where where = whereOf(query);
    // The buckets are filled inside SQLite, which hands back one row per account.
    SqliteStatement &statement = m_db->cached(std::string("SELECT account, bucket_sums(day, ") + how.amount + ") FROM documents INDEXED BY " +
                                              how.index + where.sql + " GROUP BY account ORDER BY account");
    const Use use{statement};
    bindAll(statement, where.values);
    SqliteStatement::Step step;
    while ((step = statement.step()) == SqliteStatement::Step::Row) {
        const QString account = statement.text(0);
        const QByteArrayView sums = statement.bytes(1);
        for (qsizetype at = 0; at + qsizetype(sizeof(BucketSum)) <= sums.size(); at += qsizetype(sizeof(BucketSum))) {
            BucketSum sum;
            std::memcpy(&sum, sums.data() + at, sizeof(BucketSum));
            if (qsizetype(sum.bucket) >= how.firstBucket)
                out.push_back({account, bucketEnds[sum.bucket], sum.sum});
        }
    }
    if (step == SqliteStatement::Step::Failed)
        fail(how.what);
    return out;
}

std::vector<LocalDocumentStore::Total> LocalDocumentStore::centsAfterByAccount(const DocumentQuery &query, const QString &day) const
{
    std::vector<Total> out;
    std::lock_guard lock(m_mutex);
    // A document that is, or was, on a later day or on none.
    DocumentRead read = readOf(query, true);
    read.columns = whereColumns(query) | keyColumn(DocumentKey::Account) | keyColumn(DocumentKey::Day) | kAmountColumn;
    read.key = DocumentKey::Day;
    read.low = day;
    read.high.reset();
    record(read);
    read.low = read.high = QString();
    record(std::move(read));
    const Where where = whereOf(query);
    std::map<QString, double> sums;
    // Apart, so that each is a range of the day index.
    for (const bool later : {true, false}) {
        SqliteStatement &statement = m_db->cached("SELECT account, total(round(amount * 100)) FROM documents INDEXED BY documents_by_day"
                                                  + where.sql + (later ? " AND day > ?" : " AND day IS NULL") + " GROUP BY account");
        const Use use{statement};
        bindAll(statement, where.values);
        if (later)
            statement.bind(int(where.values.size()) + 1, day);
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row)
            sums[statement.text(0)] += statement.real(1);
        if (step == SqliteStatement::Step::Failed) {
            fail("adding up cents after a day");
            return out;
        }
    }
    for (const auto &[account, cents] : sums)
        out.push_back({account, QString(), cents});
    return out;
}

namespace {

// The WHERE clause of a read through the category lines: the query's table, household, page
// position and accounts left out, on the lines' own columns.
Where linesWhere(const DocumentQuery &query, const QString &category)
{
    Where w{" WHERE l.tbl = ?", {query.table}};
    if (query.household) {
        w.sql += " AND l.household = ?";
        w.values.push_back(*query.household);
    }
    w.sql += " AND l.category = ?";
    w.values.push_back(category);
    if (query.dayFrom) {
        w.sql += " AND l.day >= ?";
        w.values.push_back(*query.dayFrom);
    }
    if (query.dayTo) {
        w.sql += " AND l.day <= ?";
        w.values.push_back(*query.dayTo);
    }
    if (query.after) {
        w.sql += " AND (l.day < ? OR (l.day = ? AND l.id < ?))";
        w.values.insert(w.values.end(), {query.after->day, query.after->day, query.after->id});
    }
    if (!query.outside.empty()) {
        w.sql += " AND (l.account IS NULL OR l.account NOT IN (SELECT value FROM json_each(?)))";
        w.values.push_back(jsonList(query.outside));
    }
    return w;
}

DocumentRead categoryRead(const DocumentQuery &query, const QString &category, bool keysOnly)
{
    return {query.table, query.household, DocumentKey::Category, category, category, keysOnly};
}

} // namespace

LocalDocumentStore::Page LocalDocumentStore::categoryPage(DocumentQuery query, const QString &category, int size) const
{
    std::lock_guard lock(m_mutex);
    query.limit = std::max(0, size) + 1;
    const Where where = linesWhere(query, category);
    SqliteStatement &statement = m_db->cached("SELECT d.body FROM document_lines l INDEXED BY document_lines_by_category "
                                              "JOIN documents d ON d.id = l.id" + where.sql + " ORDER BY l.day DESC, l.id DESC LIMIT ?");
    const Use use{statement};
    bindAll(statement, where.values);
    statement.bind(int(where.values.size()) + 1, qint64(query.limit));
    Page page;
    SqliteStatement::Step step;
    while ((step = statement.step()) == SqliteStatement::Step::Row) {
        if (page.rows.size() == size) {
            page.hasMore = true;
            break;
        }
        page.rows.append(decode(statement.bytes(0)));
    }
    if (step == SqliteStatement::Step::Failed)
        fail("reading a category's page");
    record(categoryRead(query, category, false));
    return page;
}

qint64 LocalDocumentStore::countInCategory(const DocumentQuery &query, const QString &category) const
{
    std::lock_guard lock(m_mutex);
    record(categoryRead(query, category, true));
    const Where where = linesWhere(query, category);
    SqliteStatement &statement = m_db->cached("SELECT count(*) FROM document_lines l" + where.sql);
    const Use use{statement};
    bindAll(statement, where.values);
    if (statement.step() != SqliteStatement::Step::Row) {
        fail("counting a category's documents");
        return 0;
    }
    return statement.integer(0);
}

std::vector<PagePosition> LocalDocumentStore::categoryRowKeys(const DocumentQuery &query, const QString &category) const
{
    std::lock_guard lock(m_mutex);
    record(categoryRead(query, category, true));
    const Where where = linesWhere(query, category);
    SqliteStatement &statement = m_db->cached("SELECT l.day, l.id FROM document_lines l" + where.sql + " ORDER BY l.day DESC, l.id DESC");
    const Use use{statement};
    bindAll(statement, where.values);
    std::vector<PagePosition> out;
    SqliteStatement::Step step;
    while ((step = statement.step()) == SqliteStatement::Step::Row)
        out.push_back({statement.text(0), statement.text(1)});
    if (step == SqliteStatement::Step::Failed)
        fail("listing a category's documents");
    return out;
}

void LocalDocumentStore::eachRowKey(DocumentQuery query, const std::function<void(const RowKey &)> &visit) const
{
    std::lock_guard lock(m_mutex);
    // Newest first: the order of the day index, which holds every column read here.
    query.newestFirst = true;
    DocumentRead read = readOf(query, true);
    read.columns = whereColumns(query) | keyColumn(DocumentKey::Id) | keyColumn(DocumentKey::Account) | keyColumn(DocumentKey::Day)
        | kAmountColumn;
    record(std::move(read));
    const Where where = whereOf(query);
    SqliteStatement &statement = m_db->cached("SELECT id, account, day, amount FROM documents" + where.sql + orderOf(query));
    const Use use{statement};
    bindAll(statement, where.values);
    bindLimit(statement, query, where);
    SqliteStatement::Step step;
    while ((step = statement.step()) == SqliteStatement::Step::Row)
        visit({statement.bytes(0), statement.bytes(1), statement.bytes(2),
               statement.isNull(3) ? std::nullopt : std::optional<double>(statement.real(3))});
    if (step == SqliteStatement::Step::Failed)
        fail("listing the keys of documents");
}

qint64 LocalDocumentStore::countWithList(const DocumentQuery &query, const QString &field) const
{
    std::lock_guard lock(m_mutex);
    record(readOf(query));
    const Where where = whereOf(query);
    // The text search spares the JSON reading of the bodies that cannot hold the field at all.
    SqliteStatement &statement = m_db->cached("SELECT count(*) FROM documents" + where.sql + " AND instr(body, ?"
                                              + std::to_string(where.values.size() + 1) + ") > 0 AND json_array_length(body, ?"
                                              + std::to_string(where.values.size() + 2) + ") > 0");
    const Use use{statement};
    bindAll(statement, where.values);
    statement.bind(int(where.values.size()) + 1, u"\"%1\""_s.arg(field)).bind(int(where.values.size()) + 2, u"$.\"%1\""_s.arg(field));
    if (statement.step() != SqliteStatement::Step::Row) {
        fail("counting documents with a list");
        return 0;
    }
    return statement.integer(0);
}

std::vector<LocalDocumentStore::Total> LocalDocumentStore::categoryMonthTotals(const DocumentQuery &query, const QString &category) const
{
    std::lock_guard lock(m_mutex);
    record(categoryRead(query, category, true));
    const Where where = linesWhere(query, category);
    SqliteStatement &statement = m_db->cached("SELECT substr(l.day, 1, 7) AS m, total(l.amount) FROM document_lines l"
                                              + where.sql + " GROUP BY m ORDER BY m");
    const Use use{statement};
    bindAll(statement, where.values);
    std::vector<Total> out;
    SqliteStatement::Step step;
    while ((step = statement.step()) == SqliteStatement::Step::Row)
        out.push_back({statement.text(0), QString(), statement.real(1)});
    if (step == SqliteStatement::Step::Failed)
        fail("adding up a category's amounts");
    return out;
}

std::string LocalDocumentStore::lineTotalsSql(unsigned by, bool withOutside)
{
    const auto pick = [&](unsigned group, const char *column) { return std::string(by & group ? column : "NULL"); };
    const std::string period = by & ByMonth ? "substr(day, 1, 7)" : by & ByDay ? "day" : "NULL";
    const std::string columns[] = {period, pick(ByKind, "kind"), pick(ByCategory, "category"), pick(ByMerchant, "merchant")};
    std::string select;
    std::vector<std::string> groups;
    for (const auto &column : columns) {
        select += column + ", ";
        if (column != "NULL")
            groups.push_back(column);
    }
    // Whole cents summed as a double stay exact up to 2^53, and never overflow as an integer sum would.
    std::string sql = "SELECT " + select + "total(cents), total(first) FROM document_lines INDEXED BY document_lines_by_day "
                      "WHERE household = ?1 AND day >= ?2 AND day <= ?3";
    if (withOutside)
        sql += " AND (account IS NULL OR account NOT IN (SELECT value FROM json_each(?4)))";
    for (std::size_t i = 0; i < groups.size(); ++i)
        sql += (i == 0 ? " GROUP BY " : ", ") + groups[i];
    return sql;
}

std::vector<LocalDocumentStore::LineTotal> LocalDocumentStore::lineTotals(const DocumentQuery &query, unsigned by) const
{
    std::vector<LineTotal> out;
    if (!query.household)
        return out;
    std::lock_guard lock(m_mutex);
    const QString from = query.dayFrom.value_or(QString()), to = query.dayTo.value_or(u"9999-99-99"_s);
    record({u"transactions"_s, query.household, DocumentKey::Day, query.dayFrom, query.dayTo, true,
            keyColumn(DocumentKey::Category) | keyColumn(DocumentKey::Day) | keyColumn(DocumentKey::Account) | kAmountColumn});
    const bool withOutside = !query.outside.empty();
    SqliteStatement &statement = m_db->cached(lineTotalsSql(by, withOutside));
    const Use use{statement};
    statement.bind(1, *query.household).bind(2, from).bind(3, to);
    if (withOutside)
        statement.bind(4, jsonList(query.outside));
    SqliteStatement::Step step;
    while ((step = statement.step()) == SqliteStatement::Step::Row) {
        const double cents = statement.real(4), count = statement.real(5);
        out.push_back({statement.text(0), statement.text(1), statement.text(2), statement.text(3),
                       std::abs(cents) < kLargestExactInteger ? qint64(cents) : 0, qint64(count)});
    }
    if (step == SqliteStatement::Step::Failed)
        fail("adding up the category lines");
    return out;
}

std::string LocalDocumentStore::lineScanSql(bool withMarked, bool withOutside)
{
    std::string sql = std::string("SELECT line_visit(day, kind, category, merchant, ")
        + (withMarked ? "account IN (SELECT value FROM json_each(?4))" : "0")
        + ", cents, first) FROM document_lines INDEXED BY document_lines_by_day WHERE household = ?1 AND day >= ?2 AND day <= ?3";
    if (withOutside)
        sql += " AND (account IS NULL OR account NOT IN (SELECT value FROM json_each(?6)))";
    return sql;
}

void LocalDocumentStore::eachLine(const DocumentQuery &query, const std::vector<QString> &marked,
                                  const std::function<void(const LineView &)> &visit) const
{
    if (!query.household)
        return;
    std::lock_guard lock(m_mutex);
    const QString from = query.dayFrom.value_or(QString()), to = query.dayTo.value_or(u"9999-99-99"_s);
    record({u"transactions"_s, query.household, DocumentKey::Day, query.dayFrom, query.dayTo, true,
            keyColumn(DocumentKey::Category) | keyColumn(DocumentKey::Day) | keyColumn(DocumentKey::Account) | kAmountColumn});
    const bool withOutside = !query.outside.empty();
    SqliteStatement &statement = m_db->cached(lineScanSql(!marked.empty(), withOutside));
    const Use use{statement};
    statement.bind(1, *query.household).bind(2, from).bind(3, to);
    if (!marked.empty())
        statement.bind(4, jsonList(marked));
    if (withOutside)
        statement.bind(6, jsonList(query.outside));
    m_lineVisit = &visit;
    const SqliteStatement::Step step = statement.step();
    m_lineVisit = nullptr;
    if (step == SqliteStatement::Step::Failed)
        fail("reading the category lines");
}

std::pair<QString, QString> LocalDocumentStore::lineDaySpan(const DocumentQuery &query) const
{
    std::pair<QString, QString> out;
    if (!query.household)
        return out;
    std::lock_guard lock(m_mutex);
    record({u"transactions"_s, query.household, DocumentKey::Day, std::nullopt, std::nullopt, true,
            keyColumn(DocumentKey::Day) | keyColumn(DocumentKey::Account)});
    // In the day index's order, each stops at its first line outside the accounts left out.
    for (const bool newest : {false, true}) {
        SqliteStatement &statement = m_db->cached(
            std::string("SELECT day FROM document_lines INDEXED BY document_lines_by_day WHERE household = ?1 AND day IS NOT NULL "
                        "AND (account IS NULL OR account NOT IN (SELECT value FROM json_each(?2))) ORDER BY day ")
            + (newest ? "DESC" : "ASC") + " LIMIT 1");
        const Use use{statement};
        statement.bind(1, *query.household).bind(2, jsonList(query.outside));
        switch (statement.step()) {
        case SqliteStatement::Step::Row: (newest ? out.second : out.first) = statement.text(0); break;
        case SqliteStatement::Step::Done: break;
        case SqliteStatement::Step::Failed: fail("finding the days of the category lines"); break;
        }
    }
    return out;
}

QHash<QString, LocalDocumentStore::ChildRows> LocalDocumentStore::childRows(const DocumentQuery &query, const QStringList &parents) const
{
    QHash<QString, ChildRows> out;
    if (!query.household || parents.isEmpty())
        return out;
    std::lock_guard lock(m_mutex);
    const auto [low, high] = std::minmax_element(parents.begin(), parents.end());
    // Only a child's parent, day, account or amount changes what its parent's children come to.
    record({query.table, query.household, DocumentKey::Parent, *low, *high, true,
            keyColumn(DocumentKey::Parent) | keyColumn(DocumentKey::Day) | keyColumn(DocumentKey::Account) | kAmountColumn});
    const bool outside = !query.outside.empty();
    // One row per parent and account, merged here: the accounts left out count for nothing.
    SqliteStatement &statement = m_db->cached(
        std::string("SELECT ref, rows, first_day, last_day, last_id, last_amount FROM document_refs WHERE tbl = ? AND household = ?")
        + (outside ? " AND account NOT IN (SELECT value FROM json_each(?))" : ""));
    const Use use{statement};
    statement.bind(1, query.table).bind(2, *query.household);
    if (outside)
        statement.bind(3, jsonList(query.outside));
    const QSet<QString> wanted(parents.begin(), parents.end());
    QHash<QString, QString> lastIds;
    SqliteStatement::Step step;
    while ((step = statement.step()) == SqliteStatement::Step::Row) {
        const QString parent = statement.text(0);
        if (!wanted.contains(parent))
            continue;
        ChildRows &rows = out[parent];
        const QString first = statement.text(2), last = statement.text(3), lastId = statement.text(4);
        QString &newestId = lastIds[parent];
        rows.count += statement.integer(1);
        if (rows.firstDay.isEmpty() || (!first.isEmpty() && first < rows.firstDay))
            rows.firstDay = first;
        if (last > rows.lastDay || (last == rows.lastDay && lastId > newestId)) {
            rows.lastDay = last;
            newestId = lastId;
            rows.lastAmount = statement.real(5);
        }
    }
    if (step == SqliteStatement::Step::Failed) {
        fail("counting children");
        return {};
    }
    return out;
}

namespace {

// The condition a rule's match puts on a document; its value is bound as ?1.
const char *ruleCondition(LocalDocumentStore::RuleMatch::Kind kind)
{
    switch (kind) {
    case LocalDocumentStore::RuleMatch::Kind::Merchant:
        return "coalesce(nullif(rule_text(body ->> '$.merchantName'), ''), rule_text(body ->> '$.description')) = ?1";
    case LocalDocumentStore::RuleMatch::Kind::Keyword: return "instr(rule_text(body ->> '$.description'), ?1) > 0";
    case LocalDocumentStore::RuleMatch::Kind::Amount: return "round(abs(amount) * 100) = ?1";
    }
    return "0";
}

} // namespace

QString LocalDocumentStore::ruleText(const QString &text) { return text.trimmed().toCaseFolded(); }

LocalDocumentStore::RuleScan LocalDocumentStore::scanRuleMatches(DocumentQuery query, const RuleMatch &match, int scanLimit,
                                                                 int matchLimit) const
{
    std::lock_guard lock(m_mutex);
    query.newestFirst = true;
    query.limit = std::max(0, scanLimit) + 1; // one more tells whether rows remain
    // A bound on the day as well, so that the index is entered at the position instead of
    // walked to it from the newest row: a run's later batches start deep in the history.
    if (query.after)
        query.dayTo = query.dayTo ? std::min(*query.dayTo, query.after->day) : query.after->day;
    const Where where = whereOf(query);
    // The day index gives the rows in their order; a row that does not match is never decoded.
    SqliteStatement &statement = m_db->cached(std::string("SELECT day, id, ") + ruleCondition(match.kind)
                                              + ", body FROM documents INDEXED BY documents_by_day" + where.sql + orderOf(query));
    const Use use{statement};
    if (match.kind == RuleMatch::Kind::Amount)
        statement.bind(1, match.cents);
    else
        statement.bind(1, match.text);
    bindAll(statement, where.values, 2);
    statement.bind(int(where.values.size()) + 2, qint64(query.limit));
    RuleScan scan;
    SqliteStatement::Step step;
    while ((step = statement.step()) == SqliteStatement::Step::Row) {
        if (scan.scanned == scanLimit || int(scan.matches.size()) == matchLimit) {
            scan.more = true;
            break;
        }
        ++scan.scanned;
        scan.last = PagePosition{statement.text(0), statement.text(1)};
        if (statement.integer(2) != 0) {
            scan.matches.append(decode(statement.bytes(3)));
            scan.matchedAt.append(*scan.last);
        }
    }
    if (step == SqliteStatement::Step::Failed)
        fail("matching a rule");
    // What changes below the last row looked at cannot change the scan.
    DocumentRead read = readOf(query);
    if (scan.more && scan.last) {
        read.key = DocumentKey::Day;
        read.low = scan.last->day;
    }
    record(std::move(read));
    return scan;
}

QList<QJsonObject> LocalDocumentStore::documents(const QString &table) const
{
    return select(DocumentQuery::from(table));
}

QList<QJsonObject> LocalDocumentStore::find(const QString &table, const std::function<bool(const QJsonObject &)> &match) const
{
    QList<QJsonObject> out = documents(table);
    out.removeIf([&](const QJsonObject &document) { return !match(document); });
    return out;
}

// ---- writes ----

QString LocalDocumentStore::newId(const QString &table)
{
    // Convex ids are opaque text; ours keep the table visible, which helps when reading the data.
    return u"%1_%2"_s.arg(table.left(3).toLower()).arg(m_nextId++, 6, 10, QLatin1Char('0'));
}

std::optional<SqliteError> LocalDocumentStore::writeRow(const QString &table, const QString &id, const QJsonObject &document,
                                                        const DocumentKeys &keys, const DocumentKeys *before)
{
    const RowWrite how = !before ? RowWrite::Insert : before->sameColumns(keys) ? RowWrite::Body : RowWrite::Update;
    const std::string body = jsonText(document);
    qint64 inserted = 0; // the new row's id
    const auto keepText = [&]() -> std::optional<SqliteError> {
        if (!before || before->lines != keys.lines || before->day != keys.day || before->account != keys.account
            || before->household != keys.household)
            if (auto error = keepLines(table, id, &keys, before))
                return error;
        if (!before || before->amount != keys.amount || before->account != keys.account || before->household != keys.household)
            if (auto error = keepAccountSums(table, before, &keys))
                return error;
        if (auto error = keepChildCount(table, before, &keys))
            return error;
        if (before && before->text == keys.text && before->tags == keys.tags)
            return std::nullopt;
        if (before)
            if (auto error = forgetText(table, id))
                return error;
        return rememberText(table, id, keys, inserted);
    };
    if (how == RowWrite::Body) {
        SqliteStatement &statement = m_db->cached("UPDATE documents SET body = ? WHERE id = ? AND tbl = ?");
        const Use use{statement};
        statement.bind(1, QByteArrayView(body)).bind(2, id).bind(3, table);
        if (!statement.run())
            return m_db->lastError(); // before the statement is reset
        m_changed = true;
        return keepText();
    }
    // An update names only the key columns that changed: SQLite then rewrites only the indexes
    // that hold them (moving many rows to another category touches the category index alone).
    // The values of the columns it leaves out are bound all the same; SQLite ignores them.
    std::string update = "UPDATE documents SET body = ?8";
    if (before) {
        const std::pair<bool, const char *> columns[] = {
            {before->household != keys.household, ", household = ?1"}, {before->account != keys.account, ", account = ?2"},
            {before->category != keys.category, ", category = ?3"},    {before->day != keys.day, ", day = ?4"},
            {before->status != keys.status, ", status = ?5"},          {before->person != keys.person, ", person = ?6"},
            {before->amount != keys.amount, ", amount = ?7"},          {before->parent != keys.parent, ", ref = ?11"}};
        for (const auto &[changed, set] : columns)
            if (changed)
                update += set;
        update += " WHERE id = ?9 AND tbl = ?10";
    }
    SqliteStatement &statement = m_db->cached(
        how == RowWrite::Insert
            ? "INSERT INTO documents (household, account, category, day, status, person, amount, body, id, tbl, ref) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
            : update);
    const Use use{statement};
    statement.bind(1, orNull(keys.household)).bind(2, orNull(keys.account)).bind(3, orNull(keys.category));
    statement.bind(4, orNull(keys.day)).bind(5, orNull(keys.status)).bind(6, orNull(keys.person));
    if (keys.amount)
        statement.bind(7, *keys.amount);
    statement.bind(8, QByteArrayView(body)).bind(9, id).bind(10, table).bind(11, orNull(keys.parent));
    if (!statement.run())
        return m_db->lastError(); // before the statement is reset
    m_changed = true;
    if (how == RowWrite::Insert)
        inserted = m_db->lastInsertRowid();
    return keepText();
}

std::optional<SqliteError> LocalDocumentStore::rememberText(const QString &table, const QString &id, const DocumentKeys &keys,
                                                            qint64 rowid)
{
    if (keys.text.isEmpty() && keys.tags.isEmpty())
        return std::nullopt;
    // The row id is looked up first: an INSERT ... SELECT may write several rows, so SQLite
    // would open a statement savepoint around it, and on the full-text table each savepoint
    // writes the index's pending terms out, one small segment per document.
    if (rowid == 0) {
        SqliteStatement &find = m_db->cached("SELECT rowid FROM documents WHERE id = ? AND tbl = ?");
        const Use use{find};
        find.bind(1, id).bind(2, table);
        switch (find.step()) {
        case SqliteStatement::Step::Row: rowid = find.integer(0); break;
        case SqliteStatement::Step::Done: return std::nullopt;
        case SqliteStatement::Step::Failed: return m_db->lastError();
        }
    }
    SqliteStatement &statement = m_db->cached("INSERT INTO document_text (rowid, text, tags) VALUES (?, ?, ?)");
    const Use use{statement};
    statement.bind(1, rowid).bind(2, keys.text).bind(3, keys.tags);
    if (!statement.run())
        return m_db->lastError();
    return std::nullopt;
}

std::optional<SqliteError> LocalDocumentStore::keepLines(const QString &table, const QString &id, const DocumentKeys *keys,
                                                         const DocumentKeys *before)
{
    if (table != u"transactions"_s)
        return std::nullopt;
    // One line before and after (a row moved to another category): changed where it stands.
    if (keys && keys->lines.size() == 1 && before && before->lines.size() == 1) {
        const auto &line = keys->lines.front();
        SqliteStatement &update = m_db->cached("UPDATE document_lines INDEXED BY document_lines_by_id SET household = ?, category = ?, "
                                               "day = ?, account = ?, amount = ?, kind = ?, merchant = ?, cents = ? WHERE id = ?");
        const Use use{update};
        update.bind(1, orNull(keys->household)).bind(2, line.category).bind(3, orNull(keys->day)).bind(4, orNull(keys->account));
        update.bind(5, line.amount).bind(6, line.kind).bind(7, line.merchant).bind(8, line.cents).bind(9, id);
        if (!update.run())
            return m_db->lastError();
        return std::nullopt;
    }
    SqliteStatement &forget = m_db->cached("DELETE FROM document_lines INDEXED BY document_lines_by_id WHERE id = ?");
    if (!keys || before) {
        const Use use{forget};
        forget.bind(1, id);
        if (!forget.run())
            return m_db->lastError();
    }
    if (!keys)
        return std::nullopt;
    bool first = true;
    for (const auto &line : keys->lines) {
        SqliteStatement &statement = m_db->cached(
            "INSERT INTO document_lines (tbl, household, category, day, id, account, amount, kind, merchant, cents, first) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const Use use{statement};
        statement.bind(1, table).bind(2, orNull(keys->household)).bind(3, line.category).bind(4, orNull(keys->day));
        statement.bind(5, id).bind(6, orNull(keys->account)).bind(7, line.amount).bind(8, line.kind).bind(9, line.merchant);
        statement.bind(10, line.cents).bind(11, qint64(first ? 1 : 0));
        first = false;
        if (!statement.run())
            return m_db->lastError();
    }
    return std::nullopt;
}

std::optional<SqliteError> LocalDocumentStore::forgetText(const QString &table, const QString &id)
{
    SqliteStatement &statement = m_db->cached("DELETE FROM document_text WHERE rowid = (SELECT rowid FROM documents WHERE id = ? AND tbl = ?)");
    const Use use{statement};
    statement.bind(1, id).bind(2, table);
    if (!statement.run())
        return m_db->lastError();
    return std::nullopt;
}

bool LocalDocumentStore::isWholeCents(double amount)
{
    // Beyond a trillion a double no longer holds every cent; such an amount is summed as it is.
    if (!std::isfinite(amount) || std::abs(amount) > 1e12)
        return false;
    const double cents = amount * 100.0;
    return std::abs(cents - std::nearbyint(cents)) < 1e-6;
}

namespace {

// One document's part in its account's sum.
struct AccountShare {
    qint64 cents = 0;
    qint64 odd = 0;
};

AccountShare shareOf(const std::optional<double> &amount)
{
    if (!amount)
        return {};
    if (!LocalDocumentStore::isWholeCents(*amount))
        return {0, 1};
    return {qint64(std::llround(*amount * 100.0)), 0};
}

} // namespace

std::optional<SqliteError> LocalDocumentStore::keepAccountSums(const QString &table, const DocumentKeys *before, const DocumentKeys *after)
{
    if (table != u"transactions"_s)
        return std::nullopt;
    const auto add = [&](const DocumentKeys &keys, qint64 rows, const AccountShare &share) -> std::optional<SqliteError> {
        SqliteStatement &statement = m_db->cached(
            "INSERT INTO document_sums (tbl, household, account, rows, cents, odd) VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
            "ON CONFLICT (tbl, household, account) DO UPDATE SET rows = rows + ?4, cents = cents + ?5, odd = odd + ?6");
        const Use use{statement};
        statement.bind(1, table).bind(2, keys.household).bind(3, keys.account).bind(4, rows).bind(5, share.cents).bind(6, share.odd);
        if (!statement.run())
            return m_db->lastError();
        return std::nullopt;
    };
    if (before && after && before->household == after->household && before->account == after->account) {
        if (before->amount == after->amount)
            return std::nullopt;
        const AccountShare was = shareOf(before->amount), is = shareOf(after->amount);
        return add(*after, 0, {is.cents - was.cents, is.odd - was.odd});
    }
    if (before) {
        const AccountShare was = shareOf(before->amount);
        if (auto error = add(*before, -1, {-was.cents, -was.odd}))
            return error;
        SqliteStatement &statement = m_db->cached("DELETE FROM document_sums WHERE tbl = ? AND household = ? AND account = ? AND rows <= 0");
        const Use use{statement};
        statement.bind(1, table).bind(2, before->household).bind(3, before->account);
        if (!statement.run())
            return m_db->lastError();
    }
    if (after)
        return add(*after, 1, shareOf(after->amount));
    return std::nullopt;
}

std::optional<SqliteError> LocalDocumentStore::fillAccountSums()
{
    for (const char *sql : kAccountSumSchema)
        if (!m_db->exec(sql))
            return m_db->lastError();
    if (!m_db->exec("DELETE FROM document_sums"))
        return m_db->lastError();
    // Read from the key columns, which hold each transaction's household, account and amount as
    // its writes keep them, and added up here the way a write adds them.
    std::map<std::pair<QString, QString>, std::array<qint64, 3>> sums;
    {
        SqliteStatement &statement = m_db->cached("SELECT coalesce(household, ''), coalesce(account, ''), amount FROM documents "
                                                  "WHERE tbl = 'transactions'");
        const Use use{statement};
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row) {
            const AccountShare share = shareOf(statement.isNull(2) ? std::nullopt : std::optional<double>(statement.real(2)));
            auto &sum = sums[{statement.text(0), statement.text(1)}];
            sum[0] += 1;
            sum[1] += share.cents;
            sum[2] += share.odd;
        }
        if (step == SqliteStatement::Step::Failed)
            return m_db->lastError();
    }
    for (const auto &[group, sum] : sums) {
        SqliteStatement &statement = m_db->cached("INSERT INTO document_sums (tbl, household, account, rows, cents, odd) "
                                                  "VALUES ('transactions', ?, ?, ?, ?, ?)");
        const Use use{statement};
        statement.bind(1, group.first).bind(2, group.second).bind(3, sum[0]).bind(4, sum[1]).bind(5, sum[2]);
        if (!statement.run())
            return m_db->lastError();
    }
    return std::nullopt;
}

std::optional<SqliteError> LocalDocumentStore::keepChildCount(const QString &table, const DocumentKeys *before, const DocumentKeys *after)
{
    const auto counted = [](const DocumentKeys *keys) { return keys && !keys->parent.isEmpty(); };
    const bool sameGroup = counted(before) && counted(after) && before->parent == after->parent
        && before->household == after->household && before->account == after->account;
    if (sameGroup) {
        // Still the same parent's: its ends change only with the day or the amount.
        if (before->day == after->day && before->amount == after->amount)
            return std::nullopt;
        return refreshChildren(table, after->household, after->parent, after->account);
    }
    if (counted(before)) {
        for (const char *sql : {"UPDATE document_refs SET rows = rows - 1 WHERE tbl = ? AND household = ? AND ref = ? AND account = ?",
                                "DELETE FROM document_refs WHERE tbl = ? AND household = ? AND ref = ? AND account = ? AND rows <= 0"}) {
            SqliteStatement &statement = m_db->cached(sql);
            const Use use{statement};
            statement.bind(1, table).bind(2, before->household).bind(3, before->parent).bind(4, before->account);
            if (!statement.run())
                return m_db->lastError();
        }
        if (auto error = refreshChildren(table, before->household, before->parent, before->account))
            return error;
    }
    if (counted(after)) {
        SqliteStatement &statement = m_db->cached("INSERT INTO document_refs (tbl, household, ref, account, rows) VALUES (?, ?, ?, ?, 1) "
                                                  "ON CONFLICT (tbl, household, ref, account) DO UPDATE SET rows = rows + 1");
        {
            const Use use{statement};
            statement.bind(1, table).bind(2, after->household).bind(3, after->parent).bind(4, after->account);
            if (!statement.run())
                return m_db->lastError();
        }
        if (auto error = refreshChildren(table, after->household, after->parent, after->account))
            return error;
    }
    return std::nullopt;
}

std::optional<SqliteError> LocalDocumentStore::refreshChildren(const QString &table, const QString &household, const QString &parent,
                                                               const QString &account)
{
    // Found at the two ends of the parent's range of the index; a group that is gone matches nothing.
    const std::string end = " FROM documents INDEXED BY documents_by_parent WHERE tbl = ?1 AND household IS ?2 AND ref = ?3 AND account IS ?4";
    const std::string newest = end + " ORDER BY day DESC, id DESC LIMIT 1)";
    SqliteStatement &statement = m_db->cached("UPDATE document_refs SET first_day = (SELECT day" + end + " ORDER BY day, id LIMIT 1), "
                                              "last_day = (SELECT day" + newest + ", last_id = (SELECT id" + newest
                                              + ", last_amount = (SELECT amount" + newest
                                              + " WHERE tbl = ?1 AND household = ?5 AND ref = ?3 AND account = ?6");
    const Use use{statement};
    statement.bind(1, table).bind(2, orNull(household)).bind(3, parent).bind(4, orNull(account)).bind(5, household).bind(6, account);
    if (!statement.run())
        return m_db->lastError();
    return std::nullopt;
}

QString LocalDocumentStore::insert(const QString &table, QJsonObject document)
{
    std::lock_guard lock(m_mutex);
    if (failed())
        return {};
    QString id;
    DocumentKeys keys;
    while (true) {
        id = newId(table);
        document.insert(u"_id"_s, id);
        document.insert(u"_creationTime"_s, m_nowMs());
        keys = DocumentKeys::of(table, document);
        const auto error = writeRow(table, id, document, keys);
        if (!error)
            break;
        // An id taken by a document loaded from elsewhere: take the next one.
        if (error->code != SQLITE_CONSTRAINT_UNIQUE) {
            fail("inserting a document", error);
            return {};
        }
    }
    if (m_inTransaction) {
        m_writes.push_back({table, std::nullopt, std::move(keys)});
    } else {
        saveMeta(m_ts);
        forgetKept();
    }
    return id;
}

bool LocalDocumentStore::patch(const QString &table, const QString &id, const QJsonObject &fields)
{
    std::lock_guard lock(m_mutex);
    if (failed())
        return false;
    auto document = load(table, id);
    if (!document)
        return false;
    const QJsonObject before = *document;
    for (auto f = fields.begin(); f != fields.end(); ++f) {
        if (f.key().startsWith(QLatin1Char('_')))
            continue; // system fields never change
        if (f.value().isUndefined() || f.value().isNull())
            document->remove(f.key());
        else
            document->insert(f.key(), f.value());
    }
    DocumentKeys beforeKeys = DocumentKeys::of(table, before);
    DocumentKeys afterKeys = DocumentKeys::of(table, *document);
    if (const auto error = writeRow(table, id, *document, afterKeys, &beforeKeys)) {
        fail("changing a document", error);
        return false;
    }
    if (m_inTransaction)
        m_writes.push_back({table, std::move(beforeKeys), std::move(afterKeys)});
    else
        forgetKept();
    return true;
}

bool LocalDocumentStore::replace(const QString &table, const QString &id, QJsonObject document)
{
    std::lock_guard lock(m_mutex);
    if (failed())
        return false;
    const auto before = load(table, id);
    if (!before)
        return false;
    document.insert(u"_id"_s, id);
    document.insert(u"_creationTime"_s, before->value(u"_creationTime"_s));
    DocumentKeys beforeKeys = DocumentKeys::of(table, *before);
    DocumentKeys afterKeys = DocumentKeys::of(table, document);
    if (const auto error = writeRow(table, id, document, afterKeys, &beforeKeys)) {
        fail("replacing a document", error);
        return false;
    }
    if (m_inTransaction)
        m_writes.push_back({table, std::move(beforeKeys), std::move(afterKeys)});
    return true;
}

bool LocalDocumentStore::remove(const QString &table, const QString &id)
{
    std::lock_guard lock(m_mutex);
    if (failed())
        return false;
    const auto before = load(table, id);
    if (!before)
        return false;
    if (const auto error = forgetText(table, id)) {
        fail("removing a document's text", error);
        return false;
    }
    if (const auto error = keepLines(table, id, nullptr)) {
        fail("removing a document's category lines", error);
        return false;
    }
    const DocumentKeys beforeKeys = DocumentKeys::of(table, *before);
    if (const auto error = keepAccountSums(table, &beforeKeys, nullptr)) {
        fail("counting a document's account", error);
        return false;
    }
    if (const auto error = keepChildCount(table, &beforeKeys, nullptr)) {
        fail("counting a document's parent", error);
        return false;
    }
    SqliteStatement &statement = m_db->cached("DELETE FROM documents WHERE id = ? AND tbl = ?");
    const Use use{statement};
    statement.bind(1, id).bind(2, table);
    if (!statement.run()) {
        fail("removing a document", m_db->lastError());
        return false;
    }
    m_changed = true;
    if (m_inTransaction)
        m_writes.push_back({table, beforeKeys, std::nullopt});
    else
        forgetKept();
    return true;
}

qint64 LocalDocumentStore::moveCategory(const DocumentQuery &query, const QString &from, const QString &to,
                                        const std::vector<QString> &keptMonths)
{
    std::lock_guard lock(m_mutex);
    if (failed() || from == to || !query.household)
        return 0;
    const QString &table = query.table, &household = *query.household;
    // The key column names the body's "categoryId" (DocumentKeys::of): a document without
    // category lines has that one line alone, so the body, the key and the line change together.
    SqliteStatement &update = m_db->cached(
        "UPDATE documents INDEXED BY documents_by_category SET body = json_set(body, '$.categoryId', ?1), category = ?1 "
        "WHERE tbl = ?2 AND household = ?3 AND category = ?4 AND json_type(body, '$.categoryLines') IS NULL "
        "AND ifnull(substr(day, 1, 7), '') NOT IN (SELECT value FROM json_each(?5)) "
        "AND (account IS NULL OR account NOT IN (SELECT value FROM json_each(?6))) "
        "RETURNING id, account, day, status, person, amount, ref");
    std::vector<DocumentKeys> moved;
    {
        const Use use{update};
        update.bind(1, to).bind(2, table).bind(3, household).bind(4, from).bind(5, jsonList(keptMonths)).bind(6, jsonList(query.outside));
        SqliteStatement::Step step;
        while ((step = update.step()) == SqliteStatement::Step::Row) {
            DocumentKeys keys;
            keys.id = update.text(0);
            keys.household = household;
            keys.account = update.text(1);
            keys.category = from;
            keys.day = update.text(2);
            keys.status = update.text(3);
            keys.person = update.text(4);
            if (!update.isNull(5))
                keys.amount = update.real(5);
            keys.parent = update.text(6);
            keys.lines.push_back({from, keys.amount.value_or(0), {}, {}, 0});
            moved.push_back(std::move(keys));
        }
        if (step == SqliteStatement::Step::Failed) {
            fail("moving a category's documents");
            return 0;
        }
    }
    if (moved.empty())
        return 0;
    m_changed = true;
    std::vector<QString> ids;
    ids.reserve(moved.size());
    for (const auto &keys : moved)
        ids.push_back(keys.id);
    SqliteStatement &lines = m_db->cached("UPDATE document_lines INDEXED BY document_lines_by_id SET category = ?1 "
                                          "WHERE id IN (SELECT value FROM json_each(?2)) AND category = ?3");
    {
        const Use use{lines};
        lines.bind(1, to).bind(2, jsonList(ids)).bind(3, from);
        if (!lines.run()) {
            fail("moving a category's lines", m_db->lastError());
            return 0;
        }
    }
    // Watchers learn of each document as after a patch. The text and the tags stay as they
    // were, and no read looks at them, so they are left out of both sides.
    if (m_inTransaction) {
        m_writes.reserve(m_writes.size() + moved.size());
        for (auto &before : moved) {
            DocumentKeys after = before;
            after.category = to;
            after.lines.front().category = to;
            m_writes.push_back({table, std::move(before), std::move(after)});
        }
    } else {
        forgetKept();
    }
    return qint64(ids.size());
}

LocalDocumentStore::CommitResult LocalDocumentStore::transact(const std::function<bool()> &work, Timestamp atLeast,
                                                              const std::function<std::optional<SqliteError>(Timestamp)> &beforeCommit)
{
    std::lock_guard lock(m_mutex);
    CommitResult result;
    if (m_inTransaction) {
        qCWarning(lcLocalBackend) << "a transaction inside a transaction runs as part of it";
        work();
        return result;
    }
    checkpointIfDue();
    SqliteTransaction transaction(*m_db, SqliteTransaction::Kind::Write);
    if (!transaction.isOpen()) {
        result.failure = m_db->lastError();
        return result;
    }
    const std::uint64_t nextId = m_nextId;
    m_inTransaction = true;
    m_changed = false;
    m_writes.clear();
    m_failure.reset();
    const bool keep = work();
    m_inTransaction = false;
    const auto undo = [&] {
        transaction.rollback();
        m_nextId = nextId;
        m_writes.clear();
        m_failure.reset();
    };
    if (m_failure) {
        result.failure = m_failure;
        undo();
        return result;
    }
    if (!keep || !m_changed) {
        undo();
        return result;
    }
    const Timestamp ts = std::max(m_ts + 1, atLeast);
    std::optional<SqliteError> failure = saveMeta(ts);
    if (!failure && beforeCommit)
        failure = beforeCommit(ts);
    if (!failure)
        failure = transaction.commit();
    if (failure) {
        qCWarning(lcLocalBackend) << "a commit failed:" << failure->message;
        result.failure = failure;
        undo();
        return result;
    }
    m_ts = ts;
    result.ts = ts;
    result.writes = std::exchange(m_writes, {});
    forgetKept(&result.writes);
    return result;
}

// ---- results kept across runs ----

namespace {
// More than a few households' worth means something keys its values too finely: start over.
constexpr qsizetype kMostKept = 64;
} // namespace

std::shared_ptr<const void> LocalDocumentStore::keptValue(const QString &key) const
{
    const auto it = m_kept.constFind(key);
    if (it == m_kept.constEnd())
        return nullptr;
    for (const auto &read : it->reads)
        record(read);
    return it->value;
}

void LocalDocumentStore::keepValue(const QString &key, ReadSet reads, std::shared_ptr<const void> value) const
{
    if (m_inTransaction)
        return;
    if (m_kept.size() >= kMostKept)
        m_kept.clear();
    m_kept.insert(key, {std::move(reads), std::move(value)});
}

std::optional<ReadSet> LocalDocumentStore::readsOf(const std::function<void()> &work) const
{
    ReadSet *outer = m_reads;
    const std::optional<SqliteError> failureBefore = m_failure;
    ReadSet reads;
    m_reads = &reads;
    struct Restore {
        const LocalDocumentStore &store;
        ReadSet *outer;
        ~Restore() { store.m_reads = outer; }
    } restore{*this, outer};
    m_failure.reset();
    work();
    const bool failed = bool(m_failure);
    // Outside a run's scope nobody else looks at the failure: leave it as it was.
    if (!outer && !m_inTransaction)
        m_failure = failureBefore;
    else if (!failed)
        m_failure = failureBefore;
    if (outer)
        for (const auto &read : reads)
            addRead(*outer, read);
    if (failed)
        return std::nullopt;
    return reads;
}

void LocalDocumentStore::forgetKept(const WriteSet *writes)
{
    if (!writes) {
        m_kept.clear();
        return;
    }
    m_kept.removeIf([&](const auto &entry) { return meets(entry.value().reads, *writes); });
}

std::size_t LocalDocumentStore::keptCount() const
{
    std::lock_guard lock(m_mutex);
    return std::size_t(m_kept.size());
}

bool LocalDocumentStore::checkpointIfDue()
{
    std::lock_guard lock(m_mutex);
    if (m_db->logFrames() < kCheckpointFrames || m_db->inTransaction())
        return false;
    return m_db->checkpoint();
}

void LocalDocumentStore::withConnection(const std::function<void(SqliteConnection &)> &work)
{
    std::lock_guard lock(m_mutex);
    work(*m_db);
}

QString LocalDocumentStore::failureText(const SqliteError &error)
{
    if (error.isDiskFull())
        return u"The local data could not be saved: the disk is full."_s;
    return u"The local data could not be saved: %1."_s.arg(error.message);
}

LocalDocumentStore::ReadScope::ReadScope(const LocalDocumentStore &store, ReadSet &reads)
    : m_store(store)
    , m_lock(store.m_mutex)
{
    if (!m_store.m_inTransaction) {
        m_transaction = std::make_unique<SqliteTransaction>(*m_store.m_db, SqliteTransaction::Kind::Read);
        m_store.m_failure.reset();
    }
    m_store.m_reads = &reads;
}

LocalDocumentStore::ReadScope::~ReadScope()
{
    m_store.m_reads = nullptr;
    if (m_transaction) {
        m_store.m_failure.reset();
        m_transaction.reset(); // a read transaction ends the same by commit or rollback
    }
}

bool LocalDocumentStore::ReadScope::failed() const { return bool(m_store.m_failure); }

// ---- the data file ----

QJsonObject LocalDocumentStore::toJson() const
{
    std::lock_guard lock(m_mutex);
    QJsonObject tables;
    SqliteStatement &statement = m_db->cached("SELECT tbl, body FROM documents ORDER BY tbl, id");
    const Use use{statement};
    QString table;
    QJsonArray documents;
    while (statement.step() == SqliteStatement::Step::Row) {
        const QString t = statement.text(0);
        if (t != table) {
            if (!table.isEmpty())
                tables.insert(table, documents);
            table = t;
            documents = QJsonArray();
        }
        documents.append(decoded(statement.bytes(1)));
    }
    if (!table.isEmpty())
        tables.insert(table, documents);
    return QJsonObject{{u"tables"_s, tables}, {u"nextId"_s, double(m_nextId)}};
}

std::optional<QString> LocalDocumentStore::dataFileProblem(const QJsonObject &root)
{
    const QJsonValue tables = root.value(u"tables"_s);
    if (!tables.isObject())
        return u"has no tables"_s;
    QSet<QString> ids;
    const QJsonObject byName = tables.toObject();
    for (auto it = byName.begin(); it != byName.end(); ++it) {
        if (it.key().isEmpty() || !it.value().isArray())
            return u"table \"%1\" is not a list"_s.arg(it.key());
        for (const auto &value : it.value().toArray()) {
            const QString id = value.toObject().value(u"_id"_s).toString();
            if (!value.isObject() || id.isEmpty() || ids.contains(id))
                return u"table \"%1\" holds a document without a unique _id"_s.arg(it.key());
            ids.insert(id);
        }
    }
    if (root.contains(u"nextId"_s) && !isWholeNumberInRange(root.value(u"nextId"_s)))
        return u"its nextId is not a whole number from 0 to 2^53"_s;
    return std::nullopt;
}

bool LocalDocumentStore::loadTables(const QJsonObject &tables)
{
    if (!m_db->exec("DELETE FROM documents") || !m_db->exec("DELETE FROM document_text") || !m_db->exec("DELETE FROM document_lines")
        || !m_db->exec("DELETE FROM document_refs") || !m_db->exec("DELETE FROM document_sums")) {
        fail("emptying the store");
        return false;
    }
    m_changed = true;
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        for (const auto &value : it.value().toArray()) {
            const QJsonObject document = value.toObject();
            if (const auto error = writeRow(it.key(), document.value(u"_id"_s).toString(), document,
                                            DocumentKeys::of(it.key(), document))) {
                fail("loading a document", error);
                return false;
            }
        }
    }
    return true;
}

bool LocalDocumentStore::loadJson(const QJsonObject &root, QString *error)
{
    std::lock_guard lock(m_mutex);
    if (const auto problem = dataFileProblem(root)) {
        if (error)
            *error = *problem;
        return false;
    }
    const QJsonObject tables = root.value(u"tables"_s).toObject();
    qint64 count = 0;
    for (const auto &table : tables)
        count += table.toArray().size();
    const auto load = [&] {
        if (!loadTables(tables))
            return false;
        m_nextId = std::max<std::uint64_t>(std::uint64_t(root.value(u"nextId"_s).toDouble(0)), std::uint64_t(count + 1));
        return true;
    };
    if (m_inTransaction)
        return load();
    const CommitResult result = transact(load);
    if (!result.ts && error)
        *error = result.failure ? failureText(*result.failure) : u"the documents could not be loaded"_s;
    return bool(result.ts);
}

void LocalDocumentStore::skipIds(std::uint64_t count)
{
    std::lock_guard lock(m_mutex);
    m_nextId += count;
    m_changed = true;
    if (!m_inTransaction)
        saveMeta(m_ts);
}

} // namespace fenlark::localbackend
