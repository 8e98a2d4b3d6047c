#pragma once

#include <QDate>
#include <QString>

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;

// The bank-link functions. The household's links are answered from its own "plaidItems"
// documents; nothing here reaches a bank, so making a new link is refused with a clear error,
// unlinking marks the link disconnected (its accounts stay, kept by hand) and a sync request
// starts nothing. The bank accounts a link brought that wait for a decision are set up here:
// each becomes a new account or is linked to one kept by hand.
void registerBankConnectionFunctions(FunctionTable &table);

// The demo household's links: two synced minutes before `today`'s current time, one removed.
void seedBankConnectionsDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);

} // namespace fenlark::localbackend
