#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace fenlark::localbackend {

// Documents per table, in memory. Every document carries "_id" and "_creationTime". A write
// runs inside `transact`: it either commits as a whole under a new timestamp or leaves nothing.
class LocalDocumentStore
{
public:
    using Timestamp = std::uint64_t;

    LocalDocumentStore();

    Timestamp timestamp() const { return m_ts; }

    QList<QJsonObject> documents(const QString &table) const;
    QList<QJsonObject> find(const QString &table,
                            const std::function<bool(const QJsonObject &)> &match) const;
    std::optional<QJsonObject> get(const QString &table, const QString &id) const;
    // Looks an id up in every table; ids are unique across tables.
    std::optional<std::pair<QString, QJsonObject>> getAny(const QString &id) const;

    QString insert(const QString &table, QJsonObject document);
    bool patch(const QString &table, const QString &id, const QJsonObject &fields);
    bool replace(const QString &table, const QString &id, QJsonObject document);
    bool remove(const QString &table, const QString &id);

    // Runs `work`; when it returns false every write it made is undone. Returns the commit's
    // timestamp, or nothing when it was undone or wrote nothing.
    std::optional<Timestamp> transact(const std::function<bool()> &work);

    // The data file: {"tables": {name: [documents]}, "nextId": n}.
    QJsonObject toJson() const;
    bool loadJson(const QJsonObject &root, QString *error);

    // Moves the next ids on by `count`, so that documents made from here on do not repeat the
    // ids of another store that started from the same data.
    void skipIds(std::uint64_t count) { m_nextId += count; }

    void setClock(std::function<double()> nowMs) { m_nowMs = std::move(nowMs); }
    const std::function<double()> &clock() const { return m_nowMs; }

private:
    QString newId(const QString &table);

    QHash<QString, QMap<QString, QJsonObject>> m_tables;
    QHash<QString, QString> m_tableOfId;
    Timestamp m_ts = 1;
    std::uint64_t m_nextId = 1;
    bool m_dirty = false;
    std::function<double()> m_nowMs;
};

} // namespace fenlark::localbackend
