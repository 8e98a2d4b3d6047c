/*
 * Builds the codec's decode errors and owns the per-thread parsers and copy buffer that its
 * templates read with. A failing decoder records its reason in the context, the enclosing decoders
 * add path segments as they return, and the finished error is then taken out. Parsers and buffer
 * are reused, so views into them last only until the thread's next document.
 */
#include "backend/records/RecordCodec.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace fenlark::records::detail {

namespace {

const char *kindName(simdjson::dom::element element)
{
    switch (element.type()) {
    case simdjson::dom::element_type::ARRAY: return "list";
    case simdjson::dom::element_type::OBJECT: return "object";
    case simdjson::dom::element_type::INT64:
    case simdjson::dom::element_type::UINT64:
    case simdjson::dom::element_type::DOUBLE: return "number";
    case simdjson::dom::element_type::STRING: return "text";
    case simdjson::dom::element_type::BOOL: return "flag";
    case simdjson::dom::element_type::NULL_VALUE: return "null";
    }
    return "unknown";
}

} // namespace

// Returns false so that a decoder can record the failure and return it in one statement.
bool DecodeContext::fail(DecodeReason reason, std::string detail)
{
    m_reason = reason;
    m_detail = std::move(detail);
    return false;
}

bool DecodeContext::kindMismatch(std::string_view expected, simdjson::dom::element found)
{
    if (found.is_null())
        return fail(DecodeReason::NullValue, "expected " + std::string(expected));
    std::string detail = "expected ";
    detail += expected;
    detail += ", found ";
    detail += kindName(found);
    return fail(DecodeReason::WrongKind, std::move(detail));
}

DecodeError DecodeContext::takeError()
{
    DecodeError error;
    error.reason = m_reason;
    error.detail = std::move(m_detail);
    // Segments were pushed innermost first, so they are joined backwards: "amount", 1,
    // "transactions" becomes transactions[1].amount. Keys may be views into the parsed document,
    // so this must run while it is alive.
    std::for_each(m_segments.rbegin(), m_segments.rend(), [&error](const Segment &segment) {
        if (segment.isIndex) {
            error.path += '[';
            error.path += std::to_string(segment.index);
            error.path += ']';
        } else {
            if (!error.path.empty())
                error.path += '.';
            error.path += segment.key;
        }
    });
    m_segments.clear();
    return error;
}

DecodeError invalidJson(simdjson::error_code error)
{
    DecodeError result;
    result.reason = error == simdjson::MEMALLOC ? DecodeReason::OutOfMemory : DecodeReason::InvalidJson;
    result.detail = simdjson::error_message(error);
    return result;
}

DecodeError outOfMemory()
{
    DecodeError result;
    result.reason = DecodeReason::OutOfMemory;
    return result;
}

simdjson::dom::parser &threadParser()
{
    // The backend client decodes on its own thread; one reader per thread keeps its buffers.
    thread_local simdjson::dom::parser parser;
    return parser;
}

od::parser &threadQuickParser()
{
    thread_local od::parser parser;
    return parser;
}

od::parser &threadNestedParser(int level)
{
    // Held by pointer, so growing the vector leaves parsers already handed out for other levels in
    // place. Level 2 on a new thread creates three; a negative level would wrap to a huge size.
    thread_local std::vector<std::unique_ptr<od::parser>> parsers;
    while (parsers.size() <= std::size_t(level))
        parsers.push_back(std::make_unique<od::parser>());
    return *parsers[std::size_t(level)];
}

simdjson::padded_string_view threadPaddedCopy(std::string_view json)
{
    // Kept for the thread's next document below the retained size, as the DOM reader keeps its own.
    thread_local std::string buffer;
    const std::size_t room = json.size() + simdjson::SIMDJSON_PADDING;
    // Grows only, so a shorter document leaves older bytes behind its text.
    if (buffer.size() < room)
        buffer.resize(room);
    std::memcpy(buffer.data(), json.data(), json.size());
    // Clears those bytes, so the padding never holds an earlier document's text.
    std::memset(buffer.data() + json.size(), 0, simdjson::SIMDJSON_PADDING);
    return simdjson::padded_string_view(buffer.data(), json.size(), buffer.size());
}

} // namespace fenlark::records::detail
