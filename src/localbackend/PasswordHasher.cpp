/*
 * Hashes and checks passwords with libsodium's password hashing, after making sure the library is
 * initialised, and wipes the UTF-8 copies it makes.
 */
#include "localbackend/PasswordHasher.h"

#include <sodium.h>

#include <QByteArray>

namespace fenlark::localbackend {

namespace {
bool sodiumReady()
{
    // Runs once, on first use. sodium_init returns 1 when the library was already initialised, so
    // only a negative result is a failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}
} // namespace

QString PasswordHasher::hash(const QString &password)
{
    if (!sodiumReady())
        return {};
    QByteArray clear = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const int rc = crypto_pwhash_str_alg(out, clear.constData(), std::size_t(clear.size()),
                                         crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                         crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13);
    // sodium_memzero is used because a plain memset on a buffer about to be freed may be optimised
    // away.
    sodium_memzero(clear.data(), std::size_t(clear.size()));
    return rc == 0 ? QString::fromLatin1(out) : QString();
}

bool PasswordHasher::verify(const QString &encodedHash, const QString &password)
{
    if (!sodiumReady())
        return false;
    const QByteArray stored = encodedHash.toLatin1();
    // crypto_pwhash_STRBYTES includes the terminating zero, so a real hash is always shorter than
    // that.
    if (stored.isEmpty() || stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    QByteArray clear = password.toUtf8();
    const bool ok = crypto_pwhash_str_verify(stored.constData(), clear.constData(), std::size_t(clear.size())) == 0;
    sodium_memzero(clear.data(), std::size_t(clear.size()));
    return ok;
}

void PasswordHasher::verifyAgainstDummy(const QString &password)
{
    static const QString dummy = hash(QStringLiteral("no account has this password"));
    (void)verify(dummy, password);
}

} // namespace fenlark::localbackend
