#include "localbackend/store/LocalDocumentStore.h"

#include "localbackend/LocalBackendLogging.h"
#include "localbackend/store/FileCheck.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/store/SqliteTransaction.h"
#include "localbackend/store/StoreSchema.h"
#include "localbackend/store/DocumentShapes.h"
#include "localbackend/store/StoreSql.h"
#include "localbackend/store/projections/CategoryLines.h"
#include "localbackend/store/projections/Projection.h"
#include "localbackend/store/projections/TextIndex.h"
#include "platform/core/Clock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QSet>

#include <simdjson.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

using namespace sql;

namespace {

// SQLite's own automatic checkpoint waits for this many pages in the log.
constexpr int kCheckpointFrames = 1000;

// Bodies decoded lately. Each commit runs the queries it touches again, and they mostly read
// the documents their last run read: taking those from here spares parsing them anew.
constexpr qsizetype kDecodedBodies = 2048;

double wallClockMs() { return double(platform::systemClock()->nowMs()); }

} // namespace

// Keyed by the body's text itself, so that a write or a rollback can never leave a stale entry.
struct LocalDocumentStore::DecodedBodies {
    QHash<QByteArray, QJsonObject> documents;
    // The texts that did not decode: each is looked up, logged and counted once.
    QSet<QByteArray> unreadable;
};

LocalDocumentStore::LocalDocumentStore()
    : m_projections(std::make_unique<schema::Projections>())
    , m_nowMs(wallClockMs)
    , m_decoded(std::make_unique<DecodedBodies>())
{
    auto db = SqliteConnection::open(u":memory:"_s, SqliteConnection::Mode::ReadWriteCreate);
    if (!db) {
        qCCritical(lcLocalBackend) << "cannot open an in-memory database:" << db.error().message;
        return;
    }
    m_db = std::move(*db);
    schema::addFunctions(*m_db);
    SqliteTransaction transaction(*m_db, SqliteTransaction::Kind::Write);
    m_initialized = schema::create(*m_db, *m_projections) && !saveMeta(m_ts) && !transaction.commit();
}

LocalDocumentStore::LocalDocumentStore(std::unique_ptr<SqliteConnection> db, QString path)
    : m_db(std::move(db))
    , m_projections(std::make_unique<schema::Projections>())
    , m_path(std::move(path))
    , m_nowMs(wallClockMs)
    , m_decoded(std::make_unique<DecodedBodies>())
{
    if (m_db)
        schema::addFunctions(*m_db);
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
    else if (*applicationId != schema::kApplicationId)
        return refuse(u"is not a Fenlark database; it was left as it is"_s);
    else if (*version > schema::kVersion)
        return refuse(u"was written by a newer version of Fenlark (data version %1; this version reads up to %2); "
                      "it was left as it is"_s.arg(*version).arg(schema::kVersion));
    else if (*version < 1)
        return refuse(u"is damaged: it has no data version; it was left as it is"_s);
    // Damage in any page is found now, not at the first write to it, where start-up can afford
    // to read them all; in a larger file the background check after start finds it.
    if (initialized) {
        const auto pages = db.integer("PRAGMA page_count");
        const auto check = db.text(pages && *pages <= options.wholeCheckPages.value_or(kWholeCheckPages) ? "PRAGMA quick_check(1)" : "PRAGMA quick_check('meta')");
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
    // A statement that may change several rows keeps a journal of its own, so that it can be
    // undone alone; in a temporary file that cost several writes to disk for each row whose
    // category lines changed. The transaction's log alone needs the disk.
    db.exec("PRAGMA temp_store = MEMORY");
    std::unique_ptr<LocalDocumentStore> store(new LocalDocumentStore(std::move(*opened), path));
    store->m_initialized = initialized;
    if (initialized && !store->loadMeta()) {
        store->m_db->keepLogOnClose();
        return Unexpected(u"%1 is damaged: its bookkeeping cannot be read; it was left as it is"_s.arg(path));
    }
    if (initialized && *version < schema::kVersion) {
        if (const auto error = schema::upgrade(*store->m_db, *store->m_projections, options.upgradeProgress)) {
            store->m_db->keepLogOnClose();
            return Unexpected(u"%1 could not be brought up to date (%2); it was left as it is"_s.arg(path, error->message));
        }
    }
    return store;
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
    bool made = false;
    const CommitResult result = transact([&] {
        made = schema::create(*m_db, *m_projections);
        m_changed = true; // the tables themselves are the change
        return made && fill();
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

void LocalDocumentStore::Reading::record(DocumentRead read) const { m_store.record(std::move(read)); }

void LocalDocumentStore::Reading::fail(const char *what) const { m_store.fail(what); }

QJsonObject LocalDocumentStore::Reading::decode(const QString &table, QByteArrayView body) const { return m_store.decode(table, body); }

void LocalDocumentStore::read(const std::function<void(const Reading &)> &work) const
{
    std::lock_guard lock(m_mutex);
    settle();
    work(Reading(*this, *m_db));
}

void LocalDocumentStore::read(const KeptTables &tables, const std::function<void(const Reading &)> &work) const
{
    std::lock_guard lock(m_mutex);
    settle(&tables);
    work(Reading(*this, *m_db));
}

// ---- reads ----

QJsonObject LocalDocumentStore::decode(const QString &table, QByteArrayView body) const
{
    auto &documents = m_decoded->documents;
    if (const auto it = documents.constFind(QByteArray::fromRawData(body.data(), body.size())); it != documents.constEnd())
        return *it;
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(QByteArray::fromRawData(body.data(), body.size()), &error);
    // Every stored document carries its id and its table's fields: an object without them (an
    // empty one too) is no document, and the reads that leave it out must say so.
    if (error.error != QJsonParseError::NoError || !parsed.isObject() || !parsed.object().value(u"_id"_s).isString()
        || (m_shapesChecked && !fitsDocumentShape(table, parsed.object()))) {
        noteUnreadable(body);
        return {};
    }
    QJsonObject document = parsed.object();
    if (documents.size() >= kDecodedBodies)
        documents.clear();
    documents.insert(body.toByteArray(), document);
    return document;
}

void LocalDocumentStore::noteUnreadable(QByteArrayView body) const
{
    auto &unreadable = m_decoded->unreadable;
    const QByteArray text = body.toByteArray();
    if (unreadable.contains(text))
        return;
    unreadable.insert(text);
    // Rare: a scan for the row that holds the text, to name it.
    SqliteStatement &statement = m_db->cached("SELECT tbl, id FROM documents WHERE body = ?");
    const Use use{statement};
    statement.bind(1, body);
    QStringList rows;
    while (statement.step() == SqliteStatement::Step::Row)
        rows.append(statement.text(0) + u' ' + statement.text(1));
    qCWarning(lcLocalBackend).noquote() << "a record could not be read and is left out:"
                                        << (rows.isEmpty() ? u"(its row was not found)"_s : rows.join(u", "_s));
    if (m_onUnreadable)
        m_onUnreadable(int(unreadable.size()));
}

void LocalDocumentStore::setShapesChecked(bool checked)
{
    m_shapesChecked = checked;
}

bool LocalDocumentStore::fitsShape(const QString &table, simdjson::dom::object document) const
{
    if (m_shapesChecked)
        return fitsDocumentShape(table, document);
    simdjson::dom::element id;
    return document.at_key("_id").get(id) == simdjson::SUCCESS && id.is_string();
}

int LocalDocumentStore::unreadableCount() const
{
    std::lock_guard lock(m_mutex);
    return int(m_decoded->unreadable.size());
}

void LocalDocumentStore::setUnreadableListener(std::function<void(int)> listener)
{
    std::lock_guard lock(m_mutex);
    m_onUnreadable = std::move(listener);
}

std::optional<QJsonObject> LocalDocumentStore::load(const QString &table, const QString &id) const
{
    SqliteStatement &statement = m_db->cached("SELECT body FROM documents WHERE id = ? AND tbl = ?");
    const Use use{statement};
    statement.bind(1, id).bind(2, table);
    switch (statement.step()) {
    case SqliteStatement::Step::Row:
        if (QJsonObject document = decode(table, statement.bytes(0)); !document.isEmpty())
            return document;
        return std::nullopt; // damaged: counted, left out
    case SqliteStatement::Step::Done: return std::nullopt;
    case SqliteStatement::Step::Failed: break;
    }
    fail("reading a document");
    return std::nullopt;
}

std::optional<QJsonObject> LocalDocumentStore::get(const QString &table, const QString &id) const
{
    std::lock_guard lock(m_mutex);
    record({table, std::nullopt, DocumentKey::Id, id, id, false, kAllKeyColumns, {}});
    return load(table, id);
}

std::optional<std::pair<QString, QJsonObject>> LocalDocumentStore::getAny(const QString &id) const
{
    std::lock_guard lock(m_mutex);
    record({QString(), std::nullopt, DocumentKey::Id, id, id, false, kAllKeyColumns, {}});
    SqliteStatement &statement = m_db->cached("SELECT tbl, body FROM documents WHERE id = ?");
    const Use use{statement};
    statement.bind(1, id);
    switch (statement.step()) {
    case SqliteStatement::Step::Row: {
        QString table = statement.text(0);
        if (QJsonObject document = decode(table, statement.bytes(1)); !document.isEmpty())
            return std::make_pair(std::move(table), std::move(document));
        return std::nullopt; // damaged: counted, left out
    }
    case SqliteStatement::Step::Done: return std::nullopt;
    case SqliteStatement::Step::Failed: break;
    }
    fail("reading a document");
    return std::nullopt;
}

QList<QJsonObject> LocalDocumentStore::select(const DocumentQuery &query) const
{
    QList<QJsonObject> out;
    eachBody(query, [&](QByteArrayView body) {
        if (QJsonObject document = decode(query.table, body); !document.isEmpty())
            out.append(std::move(document));
        return true; // a damaged one is counted by decode already
    });
    return out;
}

void LocalDocumentStore::eachBody(const DocumentQuery &query, const std::function<bool(QByteArrayView body)> &visit) const
{
    std::lock_guard lock(m_mutex);
    if (query.match) // found through the text and tag indexes
        settle();
    record(readOf(query));
    const Where where = whereOf(query);
    SqliteStatement &statement = m_db->cached("SELECT body FROM documents" + where.sql + orderOf(query));
    const Use use{statement};
    bindAll(statement, where.values);
    bindLimit(statement, query, where);
    SqliteStatement::Step step;
    while ((step = statement.step()) == SqliteStatement::Step::Row)
        if (const QByteArrayView body = statement.bytes(0); !visit(body))
            noteUnreadable(body);
    if (step == SqliteStatement::Step::Failed)
        fail("selecting documents");
}

LocalDocumentStore::Page LocalDocumentStore::page(DocumentQuery query, int size) const
{
    Page page;
    const QString table = query.table;
    page.hasMore = readPage(std::move(query), size, [&](QByteArrayView, QByteArrayView, QByteArrayView body) {
        QJsonObject document = decode(table, body);
        if (document.isEmpty())
            return false;
        page.rows.append(std::move(document));
        return true;
    });
    return page;
}

LocalDocumentStore::TextPage LocalDocumentStore::pageText(DocumentQuery query, int size,
                                                          const std::function<void(QByteArrayView body)> &visit) const
{
    TextPage page;
    simdjson::dom::parser parser;
    const QString table = query.table;
    page.hasMore = readPage(std::move(query), size, [&](QByteArrayView day, QByteArrayView id, QByteArrayView body) {
        // Checked, not decoded: a damaged row stays out of this read as out of every other.
        simdjson::dom::object root;
        if (parser.parse(body.data(), std::size_t(body.size())).get_object().get(root) != simdjson::SUCCESS
            || !fitsShape(table, root)) {
            noteUnreadable(body);
            return false;
        }
        visit(body);
        ++page.rows;
        page.last = {QString::fromUtf8(day), QString::fromUtf8(id)};
        return true;
    });
    return page;
}

bool LocalDocumentStore::readPage(DocumentQuery query, int size, const PageRow &take) const
{
    std::lock_guard lock(m_mutex);
    if (query.match) // found through the text and tag indexes
        settle();
    query.newestFirst = true;
    query.limit = std::max(0, size) + 1; // one more tells whether the page is the last
    bool hasMore = false;
    int kept = 0;
    QString lowest, lastDay;
    qint64 seen = 0;
    // Whether the page wants another row after this one.
    const auto row = [&](QByteArrayView day, QByteArrayView id, QByteArrayView body) {
        ++seen;
        if (kept == size) {
            hasMore = true;
            lowest = QString::fromUtf8(day);
            return false;
        }
        if (take(day, id, body)) {
            ++kept;
            lastDay = QString::fromUtf8(day);
        }
        return true;
    };
    if (query.match) {
        // A search's rows come from the indexes of its ways to match, newest first, bodies and all.
        const auto rows = TextIndex::newestMatches(*m_db, query, *query.match);
        if (!rows) {
            fail("finding a page's matches");
            return false;
        }
        for (const auto &match : *rows)
            if (!row(match.day, match.id, match.body))
                break;
    } else {
        const Where where = whereOf(query);
        SqliteStatement &statement = m_db->cached("SELECT day, body, id FROM documents" + where.sql + orderOf(query));
        const Use use{statement};
        bindAll(statement, where.values);
        bindLimit(statement, query, where);
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row)
            if (!row(statement.bytes(0), statement.bytes(2), statement.bytes(1)))
                break;
        if (step == SqliteStatement::Step::Failed)
            fail("reading a page");
    }
    // A damaged row left out took the place of the one that tells whether more follow: the
    // next page reads on from this one's last row.
    if (!hasMore && seen == query.limit && kept > 0) {
        hasMore = true;
        lowest = lastDay;
    }
    // A last page depends on what the query names; a page with more after it on the days from
    // the row after it to its top. (Only a day range carries over into that: a range of
    // another key read as days would match no write at all.)
    DocumentRead read = readOf(query);
    if (hasMore) {
        // A key held equal stays a condition of the read.
        if (read.key && read.key != DocumentKey::Day && read.low && read.low == read.high)
            read.equal.emplace_back(*read.key, *read.low);
        if (read.key != DocumentKey::Day)
            read.high.reset();
        read.key = DocumentKey::Day;
        read.low = lowest;
    }
    record(std::move(read));
    return hasMore;
}

qint64 LocalDocumentStore::count(const DocumentQuery &query) const
{
    std::lock_guard lock(m_mutex);
    if (query.match) // found through the text and tag indexes
        settle();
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
    if (query.match) // found through the text and tag indexes
        settle();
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

QStringList LocalDocumentStore::tables() const
{
    std::lock_guard lock(m_mutex);
    QStringList out;
    SqliteStatement &statement = m_db->cached("SELECT DISTINCT tbl FROM documents");
    const Use use{statement};
    SqliteStatement::Step step;
    while ((step = statement.step()) == SqliteStatement::Step::Row)
        out.append(statement.text(0));
    if (step == SqliteStatement::Step::Failed)
        fail("listing the tables", m_db->lastError());
    return out;
}

// ---- writes ----

QString LocalDocumentStore::newId(const QString &table)
{
    // Convex ids are opaque text; ours keep the table visible, which helps when reading the data.
    return u"%1_%2"_s.arg(table.left(3).toLower()).arg(m_nextId++, 6, 10, QLatin1Char('0'));
}

std::optional<SqliteError> LocalDocumentStore::project(const QString &table, const QString &id, const DocumentKeys *before,
                                                       const DocumentKeys *after, qint64 rowid)
{
    ++m_tableChanges[table];
    const KeyColumns changed = before && after ? changedColumns(*before, *after) : kAllKeyColumns;
    const DocumentChange change{table, id, before, after, rowid};
    for (const auto &projection : m_projections->all())
        if ((changed & projection->columns()) && projection->follows(table))
            if (auto error = projection->update(*m_db, change))
                return error;
    // Outside a transaction nothing comes after the write to hold its changes back for.
    return m_inTransaction ? std::nullopt : flushProjections();
}

std::optional<SqliteError> LocalDocumentStore::flushProjections(const KeptTables *tables) const
{
    const auto keepsOneOf = [&](const Projection &projection) {
        const auto kept = projection.tables();
        return std::any_of(kept.begin(), kept.end(),
                           [&](const char *table) { return std::find(tables->begin(), tables->end(), table) != tables->end(); });
    };
    for (const auto &projection : m_projections->all())
        if (!tables || keepsOneOf(*projection))
            if (auto error = projection->flush(*m_db))
                return error;
    return std::nullopt;
}

void LocalDocumentStore::settle(const KeptTables *tables) const
{
    if (m_inTransaction && !m_failure)
        if (auto error = flushProjections(tables))
            fail("writing what is kept beside the documents", error);
}

std::optional<SqliteError> LocalDocumentStore::writeRow(const QString &table, const QString &id, const QJsonObject &document,
                                                        const DocumentKeys &keys, const DocumentKeys *before)
{
    const std::string body = jsonText(document);
    // The body alone when the key columns stay as they were: SQLite then leaves every index of
    // the documents untouched.
    if (before && before->sameColumns(keys)) {
        SqliteStatement &statement = m_db->cached("UPDATE documents SET body = ? WHERE id = ? AND tbl = ?");
        const Use use{statement};
        statement.bind(1, QByteArrayView(body)).bind(2, id).bind(3, table);
        if (!statement.run())
            return m_db->lastError(); // before the statement is reset
        m_changed = true;
        return project(table, id, before, &keys);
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
        !before ? "INSERT INTO documents (household, account, category, day, status, person, amount, body, id, tbl, ref) "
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
    return project(table, id, before, &keys, before ? 0 : m_db->lastInsertRowid());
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
    // The row goes first, so that what the projections read again (a parent's newest child) no
    // longer finds it; the text index forgets its entry by the row's id.
    SqliteStatement &statement = m_db->cached("DELETE FROM documents WHERE id = ? AND tbl = ? RETURNING rowid");
    qint64 rowid = 0;
    {
        const Use use{statement};
        statement.bind(1, id).bind(2, table);
        SqliteStatement::Step step;
        while ((step = statement.step()) == SqliteStatement::Step::Row)
            rowid = statement.integer(0);
        if (step == SqliteStatement::Step::Failed) {
            fail("removing a document", m_db->lastError());
            return false;
        }
    }
    m_changed = true;
    const DocumentKeys beforeKeys = DocumentKeys::of(table, *before);
    if (const auto error = project(table, id, &beforeKeys, nullptr, rowid)) {
        fail("removing a document from what is kept of it", error);
        return false;
    }
    if (m_inTransaction)
        m_writes.push_back({table, beforeKeys, std::nullopt});
    else
        forgetKept();
    return true;
}

bool LocalDocumentStore::hasWritten(const std::function<bool(const DocumentWrite &)> &match) const
{
    std::lock_guard lock(m_mutex);
    return m_inTransaction && std::any_of(m_writes.begin(), m_writes.end(), match);
}

bool LocalDocumentStore::inTransaction() const
{
    std::lock_guard lock(m_mutex);
    return m_inTransaction;
}

std::uint64_t LocalDocumentStore::tableVersion(const QString &table) const
{
    std::lock_guard lock(m_mutex);
    return m_everyTableChanges + m_tableChanges.value(table);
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
    if (keep && m_changed)
        settle();
    m_inTransaction = false;
    const auto undo = [&] {
        transaction.rollback();
        ++m_everyTableChanges;
        for (const auto &projection : m_projections->all())
            projection->discard();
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
    if (writes)
        m_kept.forget(*writes);
    else
        m_kept.clear();
}

std::size_t LocalDocumentStore::keptCount() const
{
    std::lock_guard lock(m_mutex);
    return m_kept.size();
}

bool LocalDocumentStore::checkpointIfDue()
{
    std::lock_guard lock(m_mutex);
    // The check reads the file itself: a page copied in while it reads would look damaged.
    if (m_db->logFrames() < kCheckpointFrames || m_db->inTransaction() || (m_fileCheck && m_fileCheck->isRunning()))
        return false;
    return m_db->checkpoint();
}

bool LocalDocumentStore::checkFileInBackground(std::function<void(std::optional<QString> problem)> done)
{
    std::lock_guard lock(m_mutex);
    if (m_path.isEmpty() || m_path == u":memory:"_s || m_inTransaction || (m_fileCheck && m_fileCheck->isRunning()))
        return false;
    m_fileCheck.reset();
    if (!m_db->checkpoint())
        return false;
    m_fileCheck = std::make_unique<FileCheck>(m_path, std::move(done));
    return true;
}

bool LocalDocumentStore::isCheckingFile() const
{
    std::lock_guard lock(m_mutex);
    return m_fileCheck && m_fileCheck->isRunning();
}

void LocalDocumentStore::withConnection(const std::function<void(SqliteConnection &)> &work)
{
    std::lock_guard lock(m_mutex);
    settle();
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

void LocalDocumentStore::skipIds(std::uint64_t count)
{
    std::lock_guard lock(m_mutex);
    m_nextId += count;
    m_changed = true;
    if (!m_inTransaction)
        saveMeta(m_ts);
}

} // namespace fenlark::localbackend
