#pragma once

#include <QDate>
#include <QString>

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;

// The assistant's status and unread replies. The stand-in writes no replies of its own: its
// conversations are the ones the demo household starts with.
void registerAssistantFunctions(FunctionTable &table);

// The demo household's one conversation, with a reply not read yet.
void seedAssistantDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);

} // namespace fenlark::localbackend
