#pragma once

#include <QString>

namespace fenlark::localbackend {

// argon2id password hashes (libsodium's encoded form, salt and parameters included).
// The clear password is never kept or logged.
class PasswordHasher
{
public:
    // Empty when hashing failed (out of memory).
    static QString hash(const QString &password);
    static bool verify(const QString &encodedHash, const QString &password);
    // Spends the time of one verification, so unknown e-mail addresses answer no faster.
    static void verifyAgainstDummy(const QString &password);
};

} // namespace fenlark::localbackend
