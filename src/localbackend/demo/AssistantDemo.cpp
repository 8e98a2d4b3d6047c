#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

// The assistant's records wait for whoever takes the household over, who then finds the
// assistant turned on and one unread reply.
void seedAssistantDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today)
{
    const QDateTime morning(today, QTime(9, 30), QTimeZone::utc());
    const auto waiting = [&](QJsonObject doc) {
        doc.insert(u"householdId"_s, householdId);
        doc.insert(u"waitsForOwner"_s, true);
        return doc;
    };
    db.insert(kIntelligenceProfiles, waiting({{u"consent"_s, true}, {u"autoApply"_s, u"off"_s}, {u"weeklyNote"_s, true}}));
    db.insert(kIntelligenceThreads, waiting({{u"title"_s, u"Grocery spending this month"_s},
                                             {u"lastMessageAt"_s, static_cast<double>(morning.toMSecsSinceEpoch())},
                                             {u"unread"_s, true},
                                             {u"archived"_s, false}}));
}

} // namespace fenlark::localbackend::demo
