#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

void seedAssistantDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today)
{
    const QDateTime morning(today, QTime(9, 30), QTimeZone::utc());
    db.insert(kIntelligenceThreads, QJsonObject{{u"householdId"_s, householdId},
                                    {u"title"_s, u"Grocery spending this month"_s},
                                    {u"lastMessageAt"_s, static_cast<double>(morning.toMSecsSinceEpoch())},
                                    {u"unread"_s, true}});
}

} // namespace fenlark::localbackend::demo
