/*
 * Turns base64 text into a data address for a profile picture, or says why it is refused. dataUrl
 * checks the text's length, decodes it, then tries the PNG header and after it the JPEG one for
 * type and size. The type comes from the bytes, not from the caller.
 */
#include "localbackend/functions/settings/ProfilePicture.h"

#include <optional>
#include <utility>

namespace fenlark::localbackend {

namespace {

struct Header {
    const char *mime;
    int width = 0;
    int height = 0;
};

// Reads two bytes without a bounds check; callers make sure at + 1 lies inside the array.
int be16(const QByteArray &b, qsizetype at) { return (quint8(b[at]) << 8) | quint8(b[at + 1]); }

// Wide enough that a set top bit does not turn the number negative.
qint64 be32(const QByteArray &b, qsizetype at) { return (qint64(be16(b, at)) << 16) | be16(b, at + 2); }

// The 33 bytes are signature 8, chunk length 4, chunk type 4, header 13 and checksum 4.
std::optional<Header> pngHeader(const QByteArray &b)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    // The first chunk is the 13-byte header: width, height, then depth and colour type.
    if (b.size() < 33 || !b.startsWith(signature) || be32(b, 8) != 13 || b.mid(12, 4) != "IHDR")
        return std::nullopt;
    const qint64 width = be32(b, 16), height = be32(b, 20);
    // Caps a huge side before the narrowing to int, so it is refused as too large.
    if (width > 1 << 20 || height > 1 << 20)
        return Header{"image/png", 1 << 20, 1 << 20};
    return Header{"image/png", int(width), int(height)};
}

// The size from the first frame header; segments before it are skipped by their lengths.
std::optional<Header> jpegHeader(const QByteArray &b)
{
    if (b.size() < 4 || quint8(b[0]) != 0xFF || quint8(b[1]) != 0xD8)
        return std::nullopt;
    qsizetype at = 2;
    while (at + 4 <= b.size()) {
        if (quint8(b[at]) != 0xFF)
            return std::nullopt;
        const int marker = quint8(b[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        // Scan data or the end before any frame: no size to read.
        if (marker == 0xDA || marker == 0xD9)
            return std::nullopt;
        const int length = be16(b, at + 2);
        if (length < 2)
            return std::nullopt;
        // C4, C8 and CC lie in the range but carry no frame size.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // The last byte read below is at + 8, hence at + 9 bytes.
            if (length < 7 || at + 9 > b.size())
                return std::nullopt;
            // Height is stored before width.
            return Header{"image/jpeg", be16(b, at + 7), be16(b, at + 5)};
        }
        // The length counts its own two bytes but not the marker: from 2, a length of 16 leads to
        // 20.
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

Expected<QString, ProfilePicture::Problem> ProfilePicture::dataUrl(const QString &base64)
{
    // Refuses oversized text before decoding it; the limit is 196608 / 3 * 4 = 262144 characters.
    if (base64.size() > kMostBase64)
        return Unexpected(Problem::TooLarge);
    const QByteArray text = base64.toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    // One spelling of the bytes: padded, nothing around them.
    if (!decoded || decoded.decoded.isEmpty() || text != decoded.decoded.toBase64())
        return Unexpected(Problem::NotAnImage);
    const QByteArray &bytes = decoded.decoded;
    if (bytes.size() > kMostBytes)
        return Unexpected(Problem::TooLarge);
    std::optional<Header> header = pngHeader(bytes);
    if (!header)
        header = jpegHeader(bytes);
    if (!header || header->width < 1 || header->height < 1)
        return Unexpected(Problem::NotAnImage);
    if (header->width > kLongestSide || header->height > kLongestSide)
        return Unexpected(Problem::TooLarge);
    return QStringLiteral("data:%1;base64,%2").arg(QLatin1String(header->mime), QString::fromLatin1(bytes.toBase64()));
}

} // namespace fenlark::localbackend
