#pragma once

#include "localbackend/PasswordHasher.h"

#include <QString>

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;

struct AuthSettings {
    long long tokenLifetimeSeconds = 120; // short-lived, as hosted services issue them
    PasswordHasher::Cost passwordCost = PasswordHasher::Cost::configured();
};

// The authentication stand-in's endpoint: sign-up, sign-in, tokens by template, the session's
// user and organizations, name changes, sign-out. Sessions are held by an id and a random
// secret; only a hash of the secret is stored. Tokens name their session ("sid"): signing out
// ends the session and with it every token issued for it.
void registerAuthFunctions(FunctionTable &table, AuthSettings settings = {});

// Whether the session a token names still exists and belongs to `userId`.
bool isLiveSession(const LocalDocumentStore &db, const QString &sessionId, const QString &userId);

// The form accounts are known by: trimmed, lower case.
QString normalizedEmail(const QString &email);

} // namespace fenlark::localbackend
