// Token verification over any claims: the input is a token's claims, signed here with a key
// the local authority also holds, so every check past the signature is reached. The client's
// reading of a token's lifetime gets the same token and the raw input.
#include "localbackend/auth/TokenAuthority.h"
#include "platform/realtime/TokenLifetime.h"

#include <sodium.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

struct Signer {
    QTemporaryDir folder;
    QByteArray secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, '\0');
    std::unique_ptr<fenlark::localbackend::TokenAuthority> authority;

    Signer()
    {
        if (sodium_init() < 0)
            std::abort();
        const QByteArray seed(crypto_sign_SEEDBYTES, '\x2a');
        QByteArray publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
        crypto_sign_seed_keypair(reinterpret_cast<unsigned char *>(publicKey.data()),
                                 reinterpret_cast<unsigned char *>(secretKey.data()),
                                 reinterpret_cast<const unsigned char *>(seed.constData()));
        QFile key(QDir(folder.path()).filePath(QStringLiteral("auth-signing-key")));
        if (!key.open(QIODevice::WriteOnly) || key.write(seed.toBase64()) < 0)
            std::abort();
        key.close();
        authority = std::make_unique<fenlark::localbackend::TokenAuthority>(folder.path());
        authority->setClock([] { return qint64(1700000000); });
    }

    QByteArray sign(const QByteArray &claims) const
    {
        const QByteArray input = base64Url(R"({"alg":"EdDSA","typ":"JWT"})") + '.' + base64Url(claims);
        QByteArray signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char *>(input.constData()), std::size_t(input.size()),
                             reinterpret_cast<const unsigned char *>(secretKey.constData()));
        return input + '.' + base64Url(signature);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const Signer &signer = *new Signer; // never destroyed, as the authority it holds
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray token = signer.sign(input);
    signer.authority->verify(token, QStringLiteral("convex"));
    fenlark::realtime::tokenLifetime(token.toStdString());
    fenlark::realtime::tokenLifetime(std::string_view(input.constData(), std::size_t(input.size())));
    signer.authority->verify(input, QStringLiteral("convex"));
    return 0;
}
