/*
 * Turns the bytes of a feed document into the newest update worth offering, or a reason for
 * refusing it. The outer JSON is opened just far enough to get the feed text and its signature.
 * The text is parsed as JSON once the signature holds. Its entries are then checked and compared
 * one by one, and the newest is measured against the running version. compareVersions serves both
 * as the ordering and as the test of whether a string is a version.
 */
#include "platform/updates/UpdateFeed.h"

#include <sodium.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

namespace fenlark::updates {

namespace {

std::optional<QList<quint64>> versionParts(const QString &version)
{
    const QStringList parts = version.trimmed().split(QLatin1Char('.'));
    if (parts.isEmpty() || parts.size() > 6)
        return std::nullopt;
    QList<quint64> out;
    for (const QString &part : parts) {
        bool ok = false;
        // At most nine digits, so the number fits easily. QChar::isDigit also accepts digits of
        // other scripts, hence the ASCII test.
        if (part.isEmpty() || part.size() > 9 || !std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
            return std::nullopt;
        out.append(part.toULongLong(&ok));
        if (!ok)
            return std::nullopt;
    }
    // Trailing zeros are dropped but one part stays: "1.4.0" becomes 1, 4 and "0.0" becomes 0.
    while (out.size() > 1 && out.constLast() == 0)
        out.removeLast();
    return out;
}

bool signedByKey(const QByteArray &text, const QString &signature, const QString &publicKey)
{
    const QByteArray key = QByteArray::fromBase64(publicKey.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray sig = QByteArray::fromBase64(signature.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // libsodium reads fixed lengths from both pointers, so the sizes must be exact. Text that is
    // not base64 decodes to an empty array and fails here too. sodium_init returns 1 when it has
    // already run, so just a negative result is a failure.
    if (key.size() != crypto_sign_PUBLICKEYBYTES || sig.size() != crypto_sign_BYTES || sodium_init() < 0)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(sig.constData()),
                                       reinterpret_cast<const unsigned char *>(text.constData()), quint64(text.size()),
                                       reinterpret_cast<const unsigned char *>(key.constData()))
        == 0;
}

} // namespace

std::optional<int> compareVersions(const QString &a, const QString &b)
{
    const auto left = versionParts(a), right = versionParts(b);
    if (!left || !right)
        return std::nullopt;
    // Parts compare as numbers, with missing ones taken as 0: "1.10" is above "1.9", and "1.4" is
    // below "1.4.1".
    for (qsizetype i = 0; i < std::max(left->size(), right->size()); ++i) {
        const quint64 l = i < left->size() ? left->at(i) : 0, r = i < right->size() ? right->at(i) : 0;
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

Expected<std::optional<AvailableUpdate>, FeedProblem> readUpdateFeed(const QByteArray &document, const QString &publicKey,
                                                                     const QString &running)
{
    const QJsonObject envelope = QJsonDocument::fromJson(document).object();
    const QJsonValue feed = envelope.value(QLatin1String("feed"));
    const QJsonValue signature = envelope.value(QLatin1String("signature"));
    // A document that is not JSON gives an empty object, so it also ends here as Unsigned.
    if (!signature.isString() || signature.toString().trimmed().isEmpty())
        return Unexpected(FeedProblem::Unsigned);
    // The signature covers the text after JSON unescaping, as UTF-8, not the bytes as they stand
    // in the document.
    const QByteArray text = feed.toString().toUtf8();
    if (!feed.isString() || !signedByKey(text, signature.toString(), publicKey))
        return Unexpected(FeedProblem::BadSignature);

    QJsonParseError error;
    const QJsonDocument signedFeed = QJsonDocument::fromJson(text, &error);
    const QJsonValue versions = signedFeed.object().value(QLatin1String("versions"));
    if (error.error != QJsonParseError::NoError || !versions.isArray())
        return Unexpected(FeedProblem::Malformed);
    std::optional<AvailableUpdate> newest;
    // One bad entry refuses the whole feed, even when the others are fine.
    for (const QJsonValue &value : versions.toArray()) {
        const QJsonObject entry = value.toObject();
        AvailableUpdate update{entry.value(QLatin1String("version")).toString().trimmed(),
                               entry.value(QLatin1String("notes")).toString().trimmed(),
                               QUrl(entry.value(QLatin1String("url")).toString().trimmed(), QUrl::StrictMode)};
        // Only a page on the web is offered to open.
        if (!compareVersions(update.version, update.version) || !update.downloadUrl.isValid()
            || update.downloadUrl.scheme() != QLatin1String("https") || update.downloadUrl.host().isEmpty())
            return Unexpected(FeedProblem::Malformed);
        // Both versions have passed the check above, so the comparison has a value. Of equal
        // versions the first listed stays.
        if (!newest || *compareVersions(update.version, newest->version) > 0)
            newest = std::move(update);
    }
    // An empty list, or a running version that cannot be read, gives no update rather than a
    // problem.
    const auto order = newest ? compareVersions(newest->version, running) : std::nullopt;
    if (!order || *order <= 0)
        return std::optional<AvailableUpdate>();
    return newest;
}

} // namespace fenlark::updates
