/*
 * Keeps the ids of kept second-look items in the settings, one list per scope. Reading and writing
 * both go through keptList, which accepts the shapes a stored list may come back in, and through
 * secondLookKeptKey, so both use the same entry. The stored list carries the order needed to drop
 * the oldest; callers get an unordered set.
 */
#include "features/inbox/rules/SecondLookMemory.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace fenlark::inbox {

namespace {

// A text list; anything else reads as empty. The settings file writes a one-entry list as a
// plain text, so a text reads as that one entry.
QStringList keptList(const QSettings &settings, const QString &key)
{
    const QVariant value = settings.value(key);
    switch (value.typeId()) {
    case QMetaType::QStringList:
        return value.toStringList();
    case QMetaType::QString:
        return value.toString().isEmpty() ? QStringList() : QStringList{value.toString()};
    case QMetaType::QVariantList: {
        QStringList texts;
        for (const QVariant &entry : value.toList()) {
            // One entry that is not a text discards the whole list, not just that entry.
            if (entry.typeId() != QMetaType::QString)
                return {};
            texts << entry.toString();
        }
        return texts;
    }
    default:
        return {};
    }
}

IdSet asSet(const QStringList &list)
{
    IdSet ids;
    for (const QString &id : list)
        ids.insert(id.toStdString());
    return ids;
}

} // namespace

QString secondLookScope(const std::optional<QString> &organizationId)
{
    // An empty id counts as no organization, so both share the "default" list.
    return organizationId && !organizationId->isEmpty() ? *organizationId : QStringLiteral("default");
}

QString secondLookKeptKey(const QString &scope)
{
    return QStringLiteral("fl.review.secondLook.kept:") + scope;
}

IdSet secondLookKeptIds(const QSettings &settings, const QString &scope)
{
    return asSet(keptList(settings, secondLookKeptKey(scope)));
}

IdSet rememberSecondLookKept(QSettings &settings, const std::string &id, const QString &scope)
{
    const QString key = secondLookKeptKey(scope);
    QStringList list = keptList(settings, key);
    const QString entry = QString::fromStdString(id);
    if (!list.contains(entry))
        list << entry;
    // Keeps the tail, where the newest are: with 201 entries mid(1) drops the first.
    if (list.size() > kMostKept)
        list = list.mid(list.size() - kMostKept);
    settings.setValue(key, list);
    return asSet(list);
}

} // namespace fenlark::inbox
