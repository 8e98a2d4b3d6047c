#pragma once

#include <QDate>
#include <QString>

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;

// The bank-link functions. The household's links are answered from its own "plaidItems"
// documents; nothing here reaches a bank, so making a new link is refused with a clear error,
// unlinking marks the link disconnected and a sync request starts nothing.
void registerBankConnectionFunctions(FunctionTable &table);

// The demo household's links: one synced minutes before `today`'s current time, one that needs
// the person to sign in again, one removed.
void seedBankConnectionsDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);

} // namespace fenlark::localbackend
