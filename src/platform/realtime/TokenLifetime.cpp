#include "platform/realtime/TokenLifetime.h"

#include <QByteArray>

#include <simdjson.h>

#include <cmath>
#include <cstdint>

namespace fenlark::realtime {

namespace {

// 9999-12-31T23:59:59Z: claims beyond it are nonsense, and every second below it fits an
// int64 in milliseconds many times over.
constexpr double kLatestSeconds = 253402300799.0;

std::optional<std::int64_t> epochSeconds(simdjson::dom::element object, std::string_view key)
{
    double value = 0;
    if (object[key].get_double().get(value))
        return std::nullopt;
    // Checked before the conversion: a double out of range does not become an integer.
    if (!std::isfinite(value) || value < 0 || value > kLatestSeconds)
        return std::nullopt;
    return std::int64_t(value);
}

} // namespace

std::optional<std::chrono::seconds> tokenLifetime(std::string_view jwt)
{
    const auto first = jwt.find('.');
    if (first == std::string_view::npos)
        return std::nullopt;
    const auto second = jwt.find('.', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const std::string_view payload = jwt.substr(first + 1, second - first - 1);
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray(payload.data(), qsizetype(payload.size())),
                                                        QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals
                                                            | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(decoded.decoded.constData(), std::size_t(decoded.decoded.size())).get(root))
        return std::nullopt;
    const auto issuedAt = epochSeconds(root, "iat");
    const auto expiresAt = epochSeconds(root, "exp");
    if (!issuedAt || !expiresAt || *expiresAt <= *issuedAt)
        return std::nullopt;
    return std::chrono::seconds(*expiresAt - *issuedAt);
}

} // namespace fenlark::realtime
