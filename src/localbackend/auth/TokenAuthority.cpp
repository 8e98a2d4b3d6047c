/*
 * Issues and checks signed tokens (JWTs with Ed25519 signatures) for the local backend. The
 * constructor reads a stored seed or makes a new one, then derives the key pair and a key id from
 * it. Issuing builds the claims and signs them; checking takes a token apart and returns its
 * claims only after signature, issuer, audience and times have all passed. If the key cannot be
 * set up, m_ready stays false, issuing returns an empty token and checking refuses every token.
 */
#include "localbackend/auth/TokenAuthority.h"

#include "localbackend/LocalBackendLogging.h"
#include "platform/core/Clock.h"

#include <sodium.h>

#include <cmath>
#include <optional>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QScopeGuard>

namespace fenlark::localbackend {

namespace {

constexpr auto kKeyFile = "auth-signing-key";
// Allowance for a token whose issue time lies slightly ahead of this clock. It is not applied to
// the expiry.
constexpr qint64 kClockSkewSeconds = 60;

QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Strict decoding: without the abort flag Qt skips characters outside the alphabet, and altered
// text could still decode.
std::optional<QByteArray> fromBase64Url(const QByteArray &text)
{
    auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::Base64UrlEncoding
                                                            | QByteArray::OmitTrailingEquals
                                                            | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return decoded.decoded;
}

QByteArray compactJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A JWT time (seconds since 1970, possibly fractional) as whole seconds. Anything that is not a
// number between 1970 and the year 9999 is refused before it becomes an integer.
std::optional<qint64> epochSeconds(const QJsonValue &value)
{
    constexpr double kLatest = 253402300799.0; // 9999-12-31T23:59:59Z
    if (!value.isDouble())
        return std::nullopt;
    const double seconds = value.toDouble();
    // The upper bound also keeps the cast below within qint64. Fractions are rounded down, so
    // 1700000000.9 becomes 1700000000 and an expiry is never moved later.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > kLatest)
        return std::nullopt;
    return qint64(std::floor(seconds));
}

} // namespace

TokenAuthority::TokenAuthority(const QString &dataFolder)
    : m_nowSeconds([] { return platform::systemClock()->nowSeconds(); })
{
    if (sodium_init() < 0) {
        m_error = QStringLiteral("libsodium failed to start; tokens cannot be issued");
        qCWarning(lcLocalBackend) << m_error;
        return;
    }
    // The key id is the first 12 bytes of the public key's SHA-256, 16 characters in base64url. It
    // depends on the key alone, so the same stored seed gives the same id after a restart.
    m_ready = loadOrCreate(dataFolder);
    if (!m_ready)
        qCWarning(lcLocalBackend).noquote() << m_error;
    else
        m_keyId = QString::fromLatin1(
            base64Url(QCryptographicHash::hash(m_publicKey, QCryptographicHash::Sha256).left(12)));
}

bool TokenAuthority::loadOrCreate(const QString &dataFolder)
{
    QByteArray seed(crypto_sign_SEEDBYTES, '\0');
    // The guard holds seed by reference, so it wipes whatever seed contains when the function
    // ends, a loaded key as well as a fresh one, on each return path.
    const auto forget = qScopeGuard([&] { sodium_memzero(seed.data(), std::size_t(seed.size())); });
    // With no data folder the path stays empty and the key lives only in memory; tokens then stop
    // verifying once this object is gone.
    const QString path = dataFolder.isEmpty() ? QString() : QDir(dataFolder).filePath(QLatin1String(kKeyFile));
    const QFileInfo info(path);
    // exists() is false for a link whose target is missing. Testing isSymLink() as well sends such
    // a link to the reading branch, where it is reported, instead of having a new key made in its
    // place.
    if (!path.isEmpty() && (info.exists() || info.isSymLink())) {
        QFile file(path);
        if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
            m_error = QStringLiteral("The token signing key %1 cannot be read: %2")
                          .arg(path, info.isDir() ? QStringLiteral("it is a folder") : file.errorString());
            return false;
        }
        QByteArray text = file.readAll().trimmed();
        auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
        sodium_memzero(text.data(), std::size_t(text.size()));
        // The file must decode to exactly one seed. A damaged file is reported and left as it is,
        // because a new key would silently invalidate the tokens signed with the old one.
        if (!decoded || decoded.decoded.size() != crypto_sign_SEEDBYTES) {
            m_error = QStringLiteral("The token signing key %1 is damaged: it does not hold a key").arg(path);
            return false;
        }
        seed = decoded.decoded;
    } else {
        randombytes_buf(seed.data(), std::size_t(seed.size()));
        if (!path.isEmpty()) {
            QDir().mkpath(dataFolder);
            QFile::setPermissions(dataFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ExeOwner);
            // QSaveFile writes to a temporary file and renames it on commit, so an interrupted
            // write does not leave half a key, which the next start would refuse as damaged.
            QSaveFile file(path);
            bool stored = file.open(QIODevice::WriteOnly);
            if (stored) {
                // Set before the write, so the seed does not go into a file with wider
                // permissions.
                file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                file.write(seed.toBase64());
                stored = file.commit();
            }
            if (!stored) {
                m_error = QStringLiteral("The token signing key could not be stored in %1: %2").arg(path, file.errorString());
                return false;
            }
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }
    m_publicKey.resize(crypto_sign_PUBLICKEYBYTES);
    m_secretKey.resize(crypto_sign_SECRETKEYBYTES);
    // The same seed gives the same pair each time, which is why storing the seed is enough for
    // tokens to outlive a restart.
    if (crypto_sign_seed_keypair(reinterpret_cast<unsigned char *>(m_publicKey.data()),
                                 reinterpret_cast<unsigned char *>(m_secretKey.data()),
                                 reinterpret_cast<const unsigned char *>(seed.constData()))
        != 0) {
        m_error = QStringLiteral("The token signing key could not be made");
        return false;
    }
    return true;
}

QByteArray TokenAuthority::issue(const QString &subject, const QString &audience, qint64 lifetimeSeconds,
                                 const QJsonObject &extraClaims) const
{
    // The clock is read once, so exp minus iat is exactly the lifetime.
    const qint64 now = m_nowSeconds();
    return issueAt(subject, audience, now, now + lifetimeSeconds, extraClaims);
}

QByteArray TokenAuthority::issueAt(const QString &subject, const QString &audience, qint64 issuedAt,
                                   qint64 expiresAt, const QJsonObject &extraClaims) const
{
    // The extra claims go in first and the five standard ones after them, so an extra claim named
    // "sub" or "exp" is overwritten and cannot replace the real value. Keep this order.
    QJsonObject payload = extraClaims;
    payload.insert(QStringLiteral("sub"), subject);
    payload.insert(QStringLiteral("iss"), issuer());
    payload.insert(QStringLiteral("aud"), audience);
    payload.insert(QStringLiteral("iat"), double(issuedAt));
    payload.insert(QStringLiteral("exp"), double(expiresAt));
    return sign(payload);
}

QByteArray TokenAuthority::sign(const QJsonObject &payload) const
{
    if (!m_ready)
        return {};
    QJsonObject header{{QStringLiteral("alg"), QStringLiteral("EdDSA")},
                       {QStringLiteral("typ"), QStringLiteral("JWT")},
                       {QStringLiteral("kid"), m_keyId}};
    // The signature covers the two encoded parts and the dot between them. verify() rebuilds this
    // text from the parts it received, not from parsed JSON, since encoding the JSON again might
    // give other bytes.
    const QByteArray signingInput = base64Url(compactJson(header)) + '.' + base64Url(compactJson(payload));
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(signingInput.constData()),
                         std::size_t(signingInput.size()),
                         reinterpret_cast<const unsigned char *>(m_secretKey.constData()));
    return signingInput + '.' + base64Url(signature);
}

// Returns the claims or a short reason for the refusal. The order matters: the form and the
// algorithm are checked first, then the signature, and only then is the payload parsed, so no
// claim is read from a token this key did not sign.
Expected<TokenAuthority::Claims, QString> TokenAuthority::verify(const QByteArray &token,
                                                                           const QString &audience) const
{
    if (!m_ready)
        return Unexpected(QStringLiteral("Token checks are unavailable"));
    const QList<QByteArray> parts = token.split('.');
    if (parts.size() != 3)
        return Unexpected(QStringLiteral("Token is not a JWT"));
    auto headerBytes = fromBase64Url(parts[0]);
    auto payloadBytes = fromBase64Url(parts[1]);
    auto signature = fromBase64Url(parts[2]);
    // libsodium takes no length for the signature and reads crypto_sign_BYTES bytes, so a shorter
    // one must be refused before the call.
    if (!headerBytes || !payloadBytes || !signature || signature->size() != crypto_sign_BYTES)
        return Unexpected(QStringLiteral("Token is not a JWT"));
    QJsonParseError parseError;
    const QJsonDocument header = QJsonDocument::fromJson(*headerBytes, &parseError);
    // Only the one algorithm is accepted, whatever the header asks for. A header that does not
    // parse is not an object and ends here too.
    if (!header.isObject() || header.object().value(QStringLiteral("alg")).toString() != QStringLiteral("EdDSA"))
        return Unexpected(QStringLiteral("Token is not signed with EdDSA"));
    const QByteArray signingInput = parts[0] + '.' + parts[1];
    if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature->constData()),
                                    reinterpret_cast<const unsigned char *>(signingInput.constData()),
                                    std::size_t(signingInput.size()),
                                    reinterpret_cast<const unsigned char *>(m_publicKey.constData()))
        != 0)
        return Unexpected(QStringLiteral("Token signature is invalid"));
    const QJsonDocument payloadDoc = QJsonDocument::fromJson(*payloadBytes, &parseError);
    if (!payloadDoc.isObject())
        return Unexpected(QStringLiteral("Token claims are not an object"));
    const QJsonObject payload = payloadDoc.object();
    Claims claims;
    claims.subject = payload.value(QStringLiteral("sub")).toString();
    claims.audience = payload.value(QStringLiteral("aud")).toString();
    const auto iat = epochSeconds(payload.value(QStringLiteral("iat")));
    const auto exp = epochSeconds(payload.value(QStringLiteral("exp")));
    // epochSeconds gives nothing for a missing or non-numeric time, so a token without an expiry
    // is refused rather than taken as lasting for ever.
    if (claims.subject.isEmpty() || !iat || !exp)
        return Unexpected(QStringLiteral("Token lacks sub, iat or exp, or holds times out of range"));
    if (payload.value(QStringLiteral("iss")).toString() != issuer())
        return Unexpected(QStringLiteral("Token has the wrong issuer"));
    if (claims.audience != audience)
        return Unexpected(QStringLiteral("Token has the wrong audience"));
    claims.issuedAt = *iat;
    claims.expiresAt = *exp;
    const qint64 now = m_nowSeconds();
    // The expiry second itself is already too late: a token issued at 1000 for 120 seconds passes
    // at 1119 and fails at 1120.
    if (claims.expiresAt <= now)
        return Unexpected(QStringLiteral("Token expired"));
    // At time 1000 an issue time of 1060 still passes and 1061 does not.
    if (claims.issuedAt > now + kClockSkewSeconds)
        return Unexpected(QStringLiteral("Token is not valid yet"));
    // Holds the whole payload, the standard claims included, not just the additional ones.
    claims.extra = payload;
    return claims;
}

// The public half as a JSON Web Key. "x" is the raw public key, and "kid" matches the header of
// the tokens, so a reader can pick the right key.
QJsonObject TokenAuthority::publicJwk() const
{
    return {{QStringLiteral("kty"), QStringLiteral("OKP")},
            {QStringLiteral("crv"), QStringLiteral("Ed25519")},
            {QStringLiteral("alg"), QStringLiteral("EdDSA")},
            {QStringLiteral("kid"), m_keyId},
            {QStringLiteral("x"), QString::fromLatin1(base64Url(m_publicKey))}};
}

} // namespace fenlark::localbackend
