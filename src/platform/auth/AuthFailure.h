#pragma once

#include <QString>

namespace fenlark::auth {

// Why a sign-in or sign-up did not go through: the service refused it (its code and sentence),
// could not be reached, or failed otherwise.
struct AuthFailure {
    enum class Kind { Refused, Unreachable, Unavailable };
    Kind kind = Kind::Unavailable;
    QString code; // the service's code for a refusal, such as "INVALID_EMAIL"
    QString message;
    bool operator==(const AuthFailure &) const = default;
};

} // namespace fenlark::auth
