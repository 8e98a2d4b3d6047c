/*
 * Writes a fixed set of bank link documents for one household, with each time counted back from
 * the `now` passed in, so the ages stay the same whenever the seed runs. A small local table holds
 * the values, and one loop turns each entry into a document and inserts it.
 */
#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <sodium.h>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

void seedBankConnectionsDemo(LocalDocumentStore &db, const QString &householdId, const QDateTime &now)
{
    // Times are stored as epoch milliseconds in a double, the number type JSON values use. The
    // argument is in minutes, so 12 gives `now` minus 720,000 ms.
    const auto msBefore = [&](qint64 minutes) { return double(now.toMSecsSinceEpoch() - minutes * 60'000); };
    // A day counted in minutes, to match `msBefore`: `40 * day` is 57,600 minutes.
    constexpr qint64 day = 24 * 60;
    // Every live link is healthy: a first run should not open on a problem it did not make. The
    // removed one stays as part of the household's history.
    struct Link
    {
        const char *institutionId;
        const char *institutionName;
        const char *status;
        const char *error;
        qint64 syncedMinutesAgo;
        qint64 createdDaysAgo;
    };
    const Link links[] = {
        {"ins_harbor", "Harbor Bank", "active", nullptr, 12, 320},
        {"ins_northwind", "Northwind Card Services", "active", nullptr, 35, 250},
        {"ins_summit", "Summit Auto Finance", "disconnected", nullptr, 40 * day, 400},
    };
    for (const auto &link : links) {
        QJsonObject doc{{u"householdId"_s, householdId},
                        {u"institutionId"_s, QString::fromLatin1(link.institutionId)},
                        {u"institutionName"_s, QString::fromLatin1(link.institutionName)},
                        {u"status"_s, QString::fromLatin1(link.status)},
                        {u"lastSyncedAt"_s, msBefore(link.syncedMinutesAgo)},
                        {u"createdAt"_s, msBefore(link.createdDaysAgo * day)}};
        // A null error leaves the key out of the document altogether, so no empty text is stored.
        if (link.error)
            doc.insert(u"error"_s, QString::fromLatin1(link.error));
        db.insert(kBankLinks, doc);
    }
}

} // namespace fenlark::localbackend::demo
