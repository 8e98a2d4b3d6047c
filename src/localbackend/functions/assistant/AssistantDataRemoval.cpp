/*
 * Deletes one person's assistant rows in one household table by table, counting a row once its
 * removal succeeds. Notices go before their receipts, because the ids of the removed notices are
 * what picks the receipts out. The profile row is only patched and adds nothing to the count.
 */
#include "localbackend/functions/assistant/AssistantDataRemoval.h"

#include "localbackend/functions/assistant/AssistantRecords.h"
#include "localbackend/store/DocumentQuery.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::assistant {

qint64 removeAssistantDataOf(LocalDocumentStore &db, const QString &householdId, const QString &userId)
{
    if (householdId.isEmpty() || userId.isEmpty())
        return 0;
    const auto own = [&](const QString &table) {
        return db.select(DocumentQuery::from(table).inHousehold(householdId).where(DocumentKey::Person, userId));
    };
    qint64 removed = 0;
    // Every row of these tables carries its owner, so none is reached through a parent that
    // might already be gone.
    for (const QString &table : {kAssistantCards, kAssistantMessages, kAssistantThreads, kAssistantReminders,
                                 kAssistantMemories})
        for (const auto &doc : own(table))
            removed += db.remove(table, idOf(doc)) ? 1 : 0;
    // The assistant's notices name the conversation they came from, and so the question.
    QSet<QString> notices;
    // Other notifications share this table, so the kind's prefix selects the assistant's. The
    // removal is the second operand: a notice enters the set and the count only once it is gone.
    for (const auto &n : own(kNotifications))
        if (n.value(u"kind"_s).toString().startsWith(u"assistant_"_s) && db.remove(kNotifications, idOf(n))) {
            notices.insert(idOf(n));
            ++removed;
        }
    // This select goes by person without the household, so the id set is what confines the removal
    // to receipts of the notices just deleted.
    if (!notices.isEmpty())
        for (const auto &r : db.select(DocumentQuery::from(kNotificationReceipts).where(DocumentKey::Person, userId)))
            if (notices.contains(r.value(u"notificationId"_s).toString()))
                removed += db.remove(kNotificationReceipts, idOf(r)) ? 1 : 0;
    for (const auto &p : own(kAssistantProfiles))
        if (p.contains(u"presenceThreadId"_s))
            db.patch(kAssistantProfiles, idOf(p), {{u"presenceOpen"_s, false}, {u"presenceThreadId"_s, QJsonValue::Null}});
    return removed;
}

} // namespace fenlark::localbackend::assistant
