#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <functional>

namespace fenlark::localbackend {

// Issues and checks the session tokens of the authentication stand-in: JWTs signed with Ed25519
// (alg "EdDSA") carrying sub, iat, exp, iss and aud, as hosted authentication services issue
// them. The signing key is made once per data folder and kept in an owner-only file there; with
// no data folder it lives in memory for the run. No key is ever built into the program. A key file
// that exists but cannot be read is an error naming the file: it is never replaced, since every
// token signed with it would stop working.
class TokenAuthority
{
public:
    struct Claims {
        QString subject;
        QString audience;
        qint64 issuedAt = 0;
        qint64 expiresAt = 0;
        QJsonObject extra;
    };

    static QString issuer() { return QStringLiteral("https://auth.fenlark.local"); }

    // Loads or creates the key under `dataFolder` ("" keeps it in memory).
    explicit TokenAuthority(const QString &dataFolder = {});

    bool isReady() const { return m_ready; }
    // Why the authority is not ready: the key file and what is wrong with it.
    QString error() const { return m_error; }
    QString keyId() const { return m_keyId; }

    void setClock(std::function<qint64()> nowSeconds) { m_nowSeconds = std::move(nowSeconds); }
    qint64 nowSeconds() const { return m_nowSeconds(); }

    QByteArray issue(const QString &subject, const QString &audience, qint64 lifetimeSeconds,
                     const QJsonObject &extraClaims = {}) const;
    // Also used by tests to make tokens that are already expired or not yet valid.
    QByteArray issueAt(const QString &subject, const QString &audience, qint64 issuedAt,
                       qint64 expiresAt, const QJsonObject &extraClaims = {}) const;

    // Signs `payload` as it is. Tests use it for claims no issuer would write.
    QByteArray sign(const QJsonObject &payload) const;

    Expected<Claims, QString> verify(const QByteArray &token, const QString &audience) const;

    // The public key as a JSON Web Key, for anyone who wants to check tokens themselves.
    QJsonObject publicJwk() const;

private:
    bool loadOrCreate(const QString &dataFolder);

    QByteArray m_secretKey; // libsodium's 64-byte Ed25519 secret key
    QByteArray m_publicKey;
    QString m_keyId;
    bool m_ready = false;
    QString m_error;
    std::function<qint64()> m_nowSeconds;
};

} // namespace fenlark::localbackend
