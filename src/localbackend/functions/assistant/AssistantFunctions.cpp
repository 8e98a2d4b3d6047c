#include "localbackend/functions/assistant/AssistantFunctions.h"

#include "localbackend/store/TableNames.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// The monthly allowance the stand-in reports; it counts no messages.
constexpr double kMessageLimit = 100;

FunctionResult getStatus(CallContext &ctx, const QJsonObject &)
{
    // Outside a household there is nothing for the assistant to look at.
    const bool available = !ctx.householdId.isEmpty();
    return QJsonValue(QJsonObject{{u"state"_s, available ? u"ready"_s : u"unavailable"_s},
                                  {u"canApplyChanges"_s, available && ctx.canWrite()},
                                  {u"messagesUsed"_s, 0},
                                  {u"messageLimit"_s, kMessageLimit}});
}

FunctionResult getUnread(CallContext &ctx, const QJsonObject &)
{
    QList<QJsonObject> threads = ctx.householdDocs(kIntelligenceThreads);
    threads.removeIf([](const QJsonObject &t) { return !t.value(u"unread"_s).toBool(); });
    std::stable_sort(threads.begin(), threads.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(u"lastMessageAt"_s).toDouble() > b.value(u"lastMessageAt"_s).toDouble();
    });
    QJsonArray ids;
    for (const QJsonObject &t : threads)
        ids.append(t.value(u"_id"_s).toString());
    QJsonObject unread{{u"count"_s, ids.size()}, {u"threadIds"_s, ids}};
    if (!ids.isEmpty())
        unread.insert(u"latestThreadId"_s, ids.first());
    return QJsonValue(unread);
}

} // namespace

void registerAssistantFunctions(FunctionTable &t)
{
    t.add(u"intelligence/chat:getStatus"_s,
          callerQuery({{u"month"_s, ArgKind::String}, {u"client"_s, ArgKind::String, true}}, getStatus));
    t.add(u"intelligence/chat:getUnread"_s, query({}, getUnread));
}

} // namespace fenlark::localbackend
