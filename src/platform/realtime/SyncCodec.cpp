// What both directions share: timestamps and the plain-JSON check. The messages themselves are
// in SyncClientMessages.cpp and SyncServerMessages.cpp.
#include "platform/realtime/SyncCodec.h"

#include "platform/realtime/SyncFieldReader.h"

#include <QByteArray>

namespace fenlark::realtime::sync {

namespace {

using simdjson::dom::element;

// Searches depth first and stops at the first hit, leaving that key in where. For
// {"a":[{"$bytes":""}]} it goes through the object and the array and reports "$bytes".
bool hasDollarKey(element e, std::string &where)
{
    switch (e.type()) {
    case simdjson::dom::element_type::OBJECT: {
        simdjson::dom::object obj;
        if (e.get_object().get(obj))
            return false;
        for (auto field : obj) {
            // front() on an empty key would be undefined, and {"":1} is legal JSON, hence the
            // first test.
            if (!field.key.empty() && field.key.front() == '$') {
                where = std::string(field.key);
                return true;
            }
            if (hasDollarKey(field.value, where))
                return true;
        }
        return false;
    }
    case simdjson::dom::element_type::ARRAY: {
        simdjson::dom::array arr;
        if (e.get_array().get(arr))
            return false;
        for (element item : arr)
            if (hasDollarKey(item, where))
                return true;
        return false;
    }
    // Strings, numbers, booleans and null have no keys; a "$" inside a string value is fine.
    default:
        return false;
    }
}

} // namespace

std::string encodeTimestamp(Timestamp ts)
{
    char bytes[8];
    // Lowest byte first, whatever the machine's own byte order: 1 becomes 01 and seven zero bytes,
    // "AQAAAAAAAAA=".
    for (int i = 0; i < 8; ++i)
        bytes[i] = char((ts >> (8 * i)) & 0xff);
    return QByteArray(bytes, 8).toBase64().toStdString();
}

std::optional<Timestamp> decodeTimestamp(std::string_view text)
{
    auto result = QByteArray::fromBase64Encoding(QByteArray(text.data(), qsizetype(text.size())),
                                                 QByteArray::AbortOnBase64DecodingErrors);
    // Valid base64 of any other length is refused too.
    if (!result || result.decoded.size() != 8)
        return std::nullopt;
    Timestamp ts = 0;
    // Without the unsigned cast a byte such as 0x80 could be sign-extended and set all the bits
    // above it.
    for (int i = 0; i < 8; ++i)
        ts |= Timestamp(static_cast<unsigned char>(result.decoded[i])) << (8 * i);
    return ts;
}

std::optional<std::string> plainJsonProblem(std::string_view json)
{
    element root;
    // The last argument lets simdjson copy the text into a padded buffer, as a string_view
    // promises no spare bytes after its end. The resulting tree lives in the parser, so it must be
    // used before that parser's next parse.
    auto err = threadParser().parse(json.data(), json.size(), true).get(root);
    if (err)
        return std::string("malformed JSON: ") + simdjson::error_message(err);
    std::string where;
    if (hasDollarKey(root, where))
        return "unsupported Convex value encoding \"" + where + "\"";
    return std::nullopt;
}

} // namespace fenlark::realtime::sync
