#pragma once

#include <QDate>
#include <QString>

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;

// The assistant's status and unread replies. The stand-in writes no replies of its own: its
// conversations are the ones the demo household starts with.
void registerAssistantFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
