#pragma once

#include <QString>

namespace fenlark::localbackend {

class LocalDocumentStore;

namespace assistant {

// Removes every row the assistant keeps for `userId` in `householdId`: conversations with their
// messages and cards, reminders whatever their state, remembered facts, and the assistant's
// notices to them with their read marks. The profile keeps consent, settings and the month's
// use (deleting is not turning off, and does not hand back questions), and forgets the panel's
// conversation. Returns how many rows went.
qint64 removeAssistantDataOf(LocalDocumentStore &db, const QString &householdId, const QString &userId);

} // namespace assistant
} // namespace fenlark::localbackend
