#pragma once

#include <QString>

#include <cstddef>

namespace fenlark::localbackend {

// argon2id password hashes (libsodium's encoded form, salt and parameters included).
// The clear password is never kept or logged.
class PasswordHasher
{
public:
    // What one hash costs. A hash keeps the cost it was made with, so hashes of different costs
    // verify side by side.
    struct Cost {
        unsigned long long opsLimit;
        std::size_t memLimit;

        // libsodium's interactive level: the cost of every account a person makes.
        static Cost interactive();
        // The lowest cost libsodium allows, for test runs.
        static Cost minimum();
        // Interactive, unless FENLARK_TEST_LOW_PASSWORD_COST is set: tests sign up many accounts
        // and should not pay the interactive cost on each.
        static Cost configured();

        bool operator==(const Cost &) const = default;
    };

    // Empty when hashing failed (out of memory).
    static QString hash(const QString &password, Cost cost = Cost::configured());
    static bool verify(const QString &encodedHash, const QString &password);
    // Spends the time of one verification at `cost`, so unknown e-mail addresses answer no faster.
    static void verifyAgainstDummy(const QString &password, Cost cost = Cost::configured());
};

} // namespace fenlark::localbackend
