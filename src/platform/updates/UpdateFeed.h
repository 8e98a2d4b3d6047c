#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace fenlark::updates {

// A newer version the feed offers.
struct AvailableUpdate
{
    QString version;   // "1.4.0"
    QString notes;     // plain text
    QUrl downloadUrl;  // an https page or package
    bool operator==(const AvailableUpdate &) const = default;
};

// Why a feed was not taken.
enum class FeedProblem {
    Unreachable,  // it could not be fetched
    Unsigned,     // it carries no signature
    BadSignature, // its signature is not the build's key's over its content
    Malformed,    // signed, but not a feed this build reads
};

// The update feed: one JSON document
//     {"feed": "<the feed's text>", "signature": "<base64 Ed25519 signature of that text's UTF-8>"}
// whose signed text is itself JSON:
//     {"versions": [{"version": "1.4.0", "notes": "…", "url": "https://…"}, …]}
// Versions are dot-separated whole numbers. Nothing of the feed is read before its signature is
// checked with the build's public key (32 bytes, base64).
//
// The newest version the feed lists when it is newer than `running`; none when it is not.
Expected<std::optional<AvailableUpdate>, FeedProblem> readUpdateFeed(const QByteArray &document, const QString &publicKey,
                                                                     const QString &running);

// The order of two versions (negative, zero, positive); none when either is not a version.
std::optional<int> compareVersions(const QString &a, const QString &b);

} // namespace fenlark::updates
