/*
 * Makes and checks argon2id password hashes through libsodium. Each path first makes sure the
 * library has started, then works on a UTF-8 copy of the password that is wiped after use. The
 * encoded hash carries its own salt and cost, so checking needs no cost argument. A failure to
 * start gives an empty hash or a failed check.
 */
#include "localbackend/auth/PasswordHasher.h"

#include <sodium.h>

#include <QByteArray>
#include <QHash>
#include <QMutex>

namespace fenlark::localbackend {

namespace {
// The static runs sodium_init once, even when several threads arrive together. It returns 1 if the
// library was already started, so only negative values mean failure.
bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}
} // namespace

PasswordHasher::Cost PasswordHasher::Cost::interactive()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordHasher::Cost PasswordHasher::Cost::minimum()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

PasswordHasher::Cost PasswordHasher::Cost::configured()
{
    return qEnvironmentVariableIsSet("FENLARK_TEST_LOW_PASSWORD_COST") ? minimum() : interactive();
}

QString PasswordHasher::hash(const QString &password, Cost cost)
{
    if (!sodiumReady())
        return {};
    QByteArray clear = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const int rc = crypto_pwhash_str_alg(out, clear.constData(), std::size_t(clear.size()), cost.opsLimit,
                                         cost.memLimit, crypto_pwhash_ALG_ARGON2ID13);
    sodium_memzero(clear.data(), std::size_t(clear.size()));
    return rc == 0 ? QString::fromLatin1(out) : QString();
}

bool PasswordHasher::verify(const QString &encodedHash, const QString &password)
{
    if (!sodiumReady())
        return false;
    const QByteArray stored = encodedHash.toLatin1();
    // STRBYTES counts the closing zero, so a text of that length or longer cannot be a hash
    // libsodium made.
    if (stored.isEmpty() || stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    QByteArray clear = password.toUtf8();
    const bool ok = crypto_pwhash_str_verify(stored.constData(), clear.constData(), std::size_t(clear.size())) == 0;
    sodium_memzero(clear.data(), std::size_t(clear.size()));
    return ok;
}

void PasswordHasher::verifyAgainstDummy(const QString &password, Cost cost)
{
    // One dummy per cost, made on first use; sign-ins may come from more than one thread.
    static QMutex mutex;
    static QHash<QByteArray, QString> dummies;
    const QByteArray key = QByteArray::number(cost.opsLimit) + '/' + QByteArray::number(qulonglong(cost.memLimit));
    QString dummy;
    {
        // The lock is held while the dummy is made, so threads arriving together do not each make
        // one. The verification below runs outside it, so sign-ins do not queue behind each other.
        QMutexLocker lock(&mutex);
        auto it = dummies.constFind(key);
        dummy = it != dummies.constEnd() ? *it : *dummies.insert(key, hash(QStringLiteral("no account has this password"), cost));
    }
    (void)verify(dummy, password);
}

} // namespace fenlark::localbackend
