#pragma once

#include <QDate>

#include "localbackend/store/DayNumber.h"
#include "localbackend/store/Money.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cmath>

// What the demo's parts write documents with.
namespace fenlark::localbackend::demo {

inline QString idOf(const QJsonObject &doc) { return doc.value(QStringLiteral("_id")).toString(); }
// `doc` as a document of the household `householdId`.
inline QJsonObject withHousehold(QJsonObject doc, const QString &householdId)
{
    doc.insert(QStringLiteral("householdId"), householdId);
    return doc;
}
// The first of `docs` whose `field` is exactly `value`; none: an empty document.
inline QJsonObject firstWith(const QList<QJsonObject> &docs, const QString &field, const QString &value)
{
    for (const QJsonObject &doc : docs)
        if (doc.value(field).toString() == value)
            return doc;
    return {};
}
// The first of `docs` called exactly `name`; none: an empty document.
inline QJsonObject firstNamed(const QList<QJsonObject> &docs, const QString &name)
{
    return firstWith(docs, QStringLiteral("name"), name);
}

} // namespace fenlark::localbackend::demo
