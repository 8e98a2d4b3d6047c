#pragma once

#include "localbackend/auth/PasswordHasher.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <utility>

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

// The session's households: its user's memberships and pending invitations, accepting one, and
// the active household that the session's tokens carry.
void registerOrganizationFunctions(FunctionTable &table);

// The session and its user when the id and secret in `args` match.
std::optional<std::pair<QJsonObject, QJsonObject>> openSession(const LocalDocumentStore &db, const QJsonObject &args);

// Whether the session a token names still exists and belongs to `userId`.
bool isLiveSession(const LocalDocumentStore &db, const QString &sessionId, const QString &userId);

// The form accounts are known by: trimmed, lower case.
QString normalizedEmail(const QString &email);

} // namespace fenlark::localbackend
