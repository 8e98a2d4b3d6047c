#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace fenlark::localbackend {

class LocalDocumentStore;

// The deletion of an account once its grace period is over. What goes:
// - a household the person is the only member of, with everything in it (its bank connections,
//   accounts, transactions, budgets, goals and contributions, categories, settings, invitations);
// - in a household shared with others: their membership (an owner's place goes to the member of
//   the highest role who joined first), their private accounts with all that is kept on them,
//   the bank connections they made (the household keeps those accounts, kept by hand from then
//   on), the questions they asked, their personal budgets, and what names them or what went;
// - their sign-in, sessions and remembered answers (their tokens die with the sessions), their
//   assistant conversations, memories and reminders, notifications, devices and preferences, and
//   invitations to their address.
// The other members' own records stay as they are.
namespace accountdeletion {

// The users whose deletion date is at or before `nowMs`.
QStringList dueUsers(const LocalDocumentStore &db, qint64 nowMs);

// Removes the user as above; call it inside a write, which must keep nothing when it answers false
// (the database failed).
bool removeUser(LocalDocumentStore &db, const QString &userId);

// A write that keeps nothing of `work` when it answers false; whether the database kept it.
using Write = std::function<bool(const std::function<bool()> &work)>;
// Deletes the accounts due at `nowMs`, each in a write of its own.
void deleteDue(LocalDocumentStore &db, qint64 nowMs, const Write &write);

} // namespace accountdeletion

} // namespace fenlark::localbackend
