#pragma once

namespace fenlark::localbackend {

class FunctionTable;

struct AuthSettings {
    long long tokenLifetimeSeconds = 120; // short-lived, as hosted services issue them
};

// The authentication stand-in's endpoint: sign-up, sign-in, tokens by template, the session's
// user and organizations, name changes, sign-out. Sessions are held by an id and a random
// secret; only a hash of the secret is stored.
void registerAuthFunctions(FunctionTable &table, AuthSettings settings = {});

} // namespace fenlark::localbackend
