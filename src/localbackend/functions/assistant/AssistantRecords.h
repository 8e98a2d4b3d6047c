#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace fenlark::localbackend {

struct CallContext;
class LocalDocumentStore;

// The caller's own assistant records. Threads, their messages and cards, reminders and
// memories belong to one member of one household: another member, a partner too, finds none
// of them under any id.
namespace assistant {

inline QString idOf(const QJsonObject &doc) { return doc.value(QStringLiteral("_id")).toString(); }

// The document of `table` when it is the caller's in the caller's household.
std::optional<QJsonObject> ownRecord(const CallContext &ctx, const QString &table, const QString &id);
// The caller's threads in the caller's household of one status ("open", "unread" or
// "archived"), through the status index.
QList<QJsonObject> ownThreads(const CallContext &ctx, const QString &status);
// A thread's messages, oldest first, through the parent reference.
QList<QJsonObject> messagesOf(const CallContext &ctx, const QString &threadId);

// The caller's profile in the household (consent, settings, presence, the month's use); an
// empty object before the first write.
QJsonObject profile(const CallContext &ctx);
// Writes `fields` into the caller's profile, making it when there is none.
void patchProfile(const CallContext &ctx, const QJsonObject &fields);
// The same for `userId`, a member of `householdId` (the reply scheduler writes as the asker).
void patchProfileOf(const CallContext &ctx, const QString &householdId, const QString &userId, const QJsonObject &fields);

// Whether the household has the assistant (its flag is on unless it was turned off).
bool householdHasAssistant(const CallContext &ctx);

constexpr int kMessageLimit = 100;
constexpr int kMaxReminders = 50;
constexpr int kMaxMemories = 100;
// What one person keeps with the assistant in a household at most: conversations, and messages
// across them (a question and its reply are two).
constexpr int kMaxThreads = 1'000;
constexpr int kMaxMessages = 20'000;

// How many rows of `table` are the caller's in the caller's household, through the indexes.
qint64 ownCount(const CallContext &ctx, const QString &table);

// Messages the caller sent in the UTC month `monthKey` ("yyyy-MM").
int messagesUsed(const QJsonObject &profile, const QString &monthKey);

// The demo household's assistant records wait for whoever takes the household over: they become
// `userId`'s.
void handOverWaitingRecords(LocalDocumentStore &db, const QString &householdId, const QString &userId);

// Removes a thread with its messages and their cards.
void removeThread(const CallContext &ctx, const QString &threadId);

// The transcript a conversation shows: messages with their cards, then the live reply.
QJsonObject conversation(const CallContext &ctx, const QJsonObject &thread, const QJsonArray &supports);

} // namespace assistant
} // namespace fenlark::localbackend
