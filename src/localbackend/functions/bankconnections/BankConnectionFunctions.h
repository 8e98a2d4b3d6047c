#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;

// The bank-link functions. The household's links are answered from its own "plaidItems"
// documents. Nothing here reaches a bank: a link is made with the stand-in link page's sandbox
// banks (SandboxBanks.h), from a link token, through the public token its sign-in gives, and
// its history comes from a backfill (BankBackfill.h). Unlinking marks the link disconnected (its
// accounts stay, kept by hand) and a sync request starts nothing. The bank accounts a link
// brought that wait for a decision are set up here: each becomes a new account or is linked to
// one kept by hand.
void registerBankConnectionFunctions(FunctionTable &table);

// Ends the link page's session of a live link token with a sign-in at `institutionId`, inside a
// write: the public token the app then exchanges, for the token's member and household. An
// update-mode session repairs its link instead, as the provider does; its public token makes no
// link. None for a token that is unknown, run out or used, or a bank the page does not offer.
std::optional<QString> completeLinkSession(LocalDocumentStore &db, const QString &linkToken, const QString &institutionId,
                                           qint64 nowMs);

} // namespace fenlark::localbackend
