#pragma once

#include "platform/auth/AuthClient.h"

#include <QString>

namespace fenlark::auth {

// The name under which the signed-in user is introduced to the backend: first and last name,
// each trimmed, the non-empty ones joined by a space; else the primary e-mail address as
// stored; else "Fenlark User".
QString userDisplayName(const AuthUser &user);

} // namespace fenlark::auth
