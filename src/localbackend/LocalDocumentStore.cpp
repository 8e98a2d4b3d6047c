/*
 * Keeps JSON documents in memory, table by table and sorted by id, with a second index from each
 * id to its table. Inserting and removing change both together, so an id is unique across all
 * tables. Writes only set a dirty flag; transact() reads it to decide whether the work earns a new
 * timestamp, and puts everything back if the work returns false. Writes therefore belong inside
 * transact(). The whole content can be turned into one JSON object and loaded back.
 */
#include "localbackend/LocalDocumentStore.h"

#include <QDateTime>

namespace fenlark::localbackend {

LocalDocumentStore::LocalDocumentStore()
    : m_nowMs([] { return double(QDateTime::currentMSecsSinceEpoch()); })
{
}

QList<QJsonObject> LocalDocumentStore::documents(const QString &table) const
{
    auto it = m_tables.constFind(table);
    return it == m_tables.constEnd() ? QList<QJsonObject>() : it->values();
}

QList<QJsonObject> LocalDocumentStore::find(const QString &table,
                                            const std::function<bool(const QJsonObject &)> &match) const
{
    QList<QJsonObject> out;
    auto it = m_tables.constFind(table);
    if (it == m_tables.constEnd())
        return out;
    // Goes through the whole table in id order. `match` must not write to the store, as the table
    // is being walked.
    for (const auto &doc : *it)
        if (match(doc))
            out.append(doc);
    return out;
}

std::optional<QJsonObject> LocalDocumentStore::get(const QString &table, const QString &id) const
{
    auto it = m_tables.constFind(table);
    if (it == m_tables.constEnd())
        return std::nullopt;
    auto doc = it->constFind(id);
    if (doc == it->constEnd())
        return std::nullopt;
    return *doc;
}

std::optional<std::pair<QString, QJsonObject>> LocalDocumentStore::getAny(const QString &id) const
{
    auto table = m_tableOfId.constFind(id);
    if (table == m_tableOfId.constEnd())
        return std::nullopt;
    auto doc = get(*table, id);
    if (!doc)
        return std::nullopt;
    return std::make_pair(*table, *doc);
}

// For table "transactions" and number 42 this gives "tra_000042". Six digits are a minimum, so
// from 1,000,000 on ids get longer and no longer sort as text in the order they were made.
QString LocalDocumentStore::newId(const QString &table)
{
    // Convex ids are opaque text; ours keep the table visible, which helps when reading a data file.
    return QStringLiteral("%1_%2").arg(table.left(3).toLower()).arg(m_nextId++, 6, 10, QLatin1Char('0'));
}

QString LocalDocumentStore::insert(const QString &table, QJsonObject document)
{
    QString id = newId(table);
    // Loaded data may already hold the next number's id, so numbers are used up until one is free.
    while (m_tableOfId.contains(id))
        id = newId(table);
    // Overwrites any _id or _creationTime the caller put in.
    document.insert(QStringLiteral("_id"), id);
    document.insert(QStringLiteral("_creationTime"), m_nowMs());
    m_tables[table].insert(id, document);
    m_tableOfId.insert(id, table);
    m_dirty = true;
    return id;
}

bool LocalDocumentStore::patch(const QString &table, const QString &id, const QJsonObject &fields)
{
    auto it = m_tables.find(table);
    if (it == m_tables.end())
        return false;
    auto doc = it->find(id);
    if (doc == it->end())
        return false;
    for (auto f = fields.begin(); f != fields.end(); ++f) {
        if (f.key().startsWith(QLatin1Char('_')))
            continue; // system fields never change
        // Null means remove: patching {"note": null} drops the field instead of storing a null.
        if (f.value().isUndefined() || f.value().isNull())
            doc->remove(f.key());
        else
            doc->insert(f.key(), f.value());
    }
    // Set even if the fields had these values already, so such a patch still earns a timestamp.
    m_dirty = true;
    return true;
}

bool LocalDocumentStore::replace(const QString &table, const QString &id, QJsonObject document)
{
    auto it = m_tables.find(table);
    if (it == m_tables.end() || !it->contains(id))
        return false;
    const QJsonObject old = it->value(id);
    // Fields missing from the new document are gone, unlike in patch(); only the id and the
    // creation time carry over.
    document.insert(QStringLiteral("_id"), id);
    document.insert(QStringLiteral("_creationTime"), old.value(QStringLiteral("_creationTime")));
    it->insert(id, document);
    m_dirty = true;
    return true;
}

bool LocalDocumentStore::remove(const QString &table, const QString &id)
{
    auto it = m_tables.find(table);
    if (it == m_tables.end() || it->remove(id) == 0)
        return false;
    m_tableOfId.remove(id);
    m_dirty = true;
    return true;
}

// Returns nothing both when the work was undone and when it wrote nothing; a caller that must tell
// them apart has to note the work's answer itself. Not to be nested: an inner call clears m_dirty,
// so the outer call would lose track of its earlier writes.
std::optional<LocalDocumentStore::Timestamp> LocalDocumentStore::transact(const std::function<bool()> &work)
{
    // Implicit sharing makes the copy cheap; only the tables a write touches are detached.
    const auto tables = m_tables;
    const auto tableOfId = m_tableOfId;
    const auto nextId = m_nextId;
    m_dirty = false;
    if (!work()) {
        // The id counter goes back as well, so ids given out in undone work will be given out
        // again.
        m_tables = tables;
        m_tableOfId = tableOfId;
        m_nextId = nextId;
        m_dirty = false;
        return std::nullopt;
    }
    if (!m_dirty)
        return std::nullopt;
    m_dirty = false;
    return ++m_ts;
}

QJsonObject LocalDocumentStore::toJson() const
{
    QJsonObject tables;
    for (auto it = m_tables.constBegin(); it != m_tables.constEnd(); ++it) {
        QJsonArray docs;
        for (const auto &doc : *it)
            docs.append(doc);
        tables.insert(it.key(), docs);
    }
    QJsonObject root;
    root.insert(QStringLiteral("tables"), tables);
    // A JSON number is a double, which is exact for whole numbers up to 2^53.
    root.insert(QStringLiteral("nextId"), double(m_nextId));
    return root;
}

// Builds the new content aside and swaps it in at the end, so a refused file leaves the store as
// it was. A root without "tables" loads as an empty store.
bool LocalDocumentStore::loadJson(const QJsonObject &root, QString *error)
{
    QHash<QString, QMap<QString, QJsonObject>> tables;
    QHash<QString, QString> tableOfId;
    const QJsonObject source = root.value(QStringLiteral("tables")).toObject();
    for (auto it = source.begin(); it != source.end(); ++it) {
        if (!it.value().isArray()) {
            if (error)
                *error = QStringLiteral("table %1 is not a list").arg(it.key());
            return false;
        }
        auto &table = tables[it.key()];
        for (const auto &value : it.value().toArray()) {
            const QJsonObject doc = value.toObject();
            const QString id = doc.value(QStringLiteral("_id")).toString();
            // An entry that is not an object turns into an empty one, has no id and is refused
            // here too.
            if (id.isEmpty() || tableOfId.contains(id)) {
                if (error)
                    *error = QStringLiteral("table %1 holds a document without a unique _id").arg(it.key());
                return false;
            }
            table.insert(id, doc);
            tableOfId.insert(id, it.key());
        }
    }
    const double nextId = root.value(QStringLiteral("nextId")).toDouble(double(tableOfId.size() + 1));
    m_tables = std::move(tables);
    m_tableOfId = std::move(tableOfId);
    // The counter is at least one more than the number of documents: with 5 documents, a missing
    // nextId or a 3 gives 6, while 40 stays 40.
    m_nextId = std::max<std::uint64_t>(std::uint64_t(nextId), std::uint64_t(m_tableOfId.size() + 1));
    // Loading counts as a change of its own, without going through transact().
    ++m_ts;
    return true;
}

} // namespace fenlark::localbackend
