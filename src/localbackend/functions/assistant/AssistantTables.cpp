#include "localbackend/functions/DeclaredTables.h"

#include "localbackend/store/DocumentQuery.h"
#include "localbackend/store/TableKeys.h"
#include "localbackend/store/TableNames.h"

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// Conversations are listed newest first, the archived ones apart, a page at a time; the unread
// ones are apart too, so that counting them reads only them.
void conversationKeys(const QJsonObject &document, DocumentKeys &keys)
{
    keys.day = DocumentKeys::timeKey(document.value(u"lastMessageAt"_s).toDouble());
    keys.status = document.value(u"archived"_s).toBool() ? u"archived"_s
                  : document.value(u"unread"_s).toBool() ? u"unread"_s
                                                          : u"open"_s;
}

} // namespace

void declareAssistantTables(TableKeyRegistry &registry)
{
    registry.declare({.table = kAssistantThreads, .derive = conversationKeys});
    registry.declare({.table = kAssistantMessages, .parent = u"threadId"_s});
    registry.declare({.table = kAssistantCards, .parent = u"messageId"_s});
}

} // namespace fenlark::localbackend
