/*
 * Reads the conversation's tagged JSON shapes into typed records and answers a few questions about
 * the result. The list decoder hands each entry to the item decoder, which picks a record type by
 * "kind" and stores the payload in the variant. A failed item or segment is reported through the
 * DecodeContext and a false return; the list decoder absorbs the failures of its entries, so one
 * bad entry does not cost the whole transcript.
 */
#include "features/assistant/records/AssistantConversationCodec.h"

#include <cmath>

namespace fenlark::assistant {

std::optional<std::string> AssistantConversation::latestUserMessageId() const
{
    // as<> gives null for entries that are not messages, so cards and links are stepped over. With
    // a user message "a", a reply "b" and a card at the end, the answer is "a".
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (const auto *message = it->as<AssistantMessage>(); message && message->isUser())
            return message->id;
    return std::nullopt;
}

// Fractions are cut toward zero: 3.9 gives 3. With no count, or one such as 1e300, two rows and
// one budget row give 3. The upper bound is strict because 2^63 does not fit the result and
// converting it would be undefined.
std::int64_t AssistantCard::changeTotal() const
{
    // A count that is not finite or beyond the integer range is no count: the rows are.
    if (changeCount && std::isfinite(*changeCount) && *changeCount > -9223372036854775808.0
        && *changeCount < 9223372036854775808.0)
        return static_cast<std::int64_t>(std::trunc(*changeCount));
    return static_cast<std::int64_t>(rows.size() + budgetRows.size() + changeRows.size());
}

bool AssistantCard::offersUndo(double nowMs) const
{
    // The deadline itself is already too late: with `undoableUntil` at 1000, a time of 999 still
    // offers undo and 1000 does not.
    return status == "applied" && undoable && undoableUntil && nowMs < *undoableUntil;
}

} // namespace fenlark::assistant

namespace fenlark::records::detail {

namespace {

std::string_view textOf(simdjson::dom::object object, const char *key)
{
    // simdjson passes a missing key or a non-string on as an error, which becomes empty text here.
    // The view points into the parsed document and must not outlive it.
    std::string_view text;
    return object[key].get_string().get(text) == simdjson::SUCCESS ? text : std::string_view();
}

template<class T>
bool decodeCase(simdjson::dom::element element, assistant::AssistantItem &out, DecodeContext &context)
{
    // Decoding into a local first leaves `out` untouched on failure.
    T payload{};
    if (!ValueCodec<T>::decode(element, payload, context))
        return false;
    out.value = std::move(payload);
    return true;
}

} // namespace

bool ValueCodec<assistant::AssistantRole>::decode(simdjson::dom::element element, assistant::AssistantRole &out,
                                                     DecodeContext &context)
{
    std::string_view text;
    if (element.get_string().get(text) != simdjson::SUCCESS)
        return context.kindMismatch("text", element);
    out.isUser = text == "user";
    return true;
}

bool ValueCodec<assistant::AssistantRating>::decode(simdjson::dom::element element, assistant::AssistantRating &out,
                                                       DecodeContext &)
{
    std::string_view text;
    if (element.get_string().get(text) == simdjson::SUCCESS && (text == "up" || text == "down"))
        out.value = std::string(text);
    else
        out.value.reset();
    // True even for a rating that was not understood, so it never fails the message around it.
    return true;
}

bool ValueCodec<assistant::AssistantSegment>::decode(simdjson::dom::element element, assistant::AssistantSegment &out,
                                                        DecodeContext &context)
{
    simdjson::dom::object object;
    if (element.get_object().get(object) != simdjson::SUCCESS)
        return context.kindMismatch("object", element);
    std::string_view kind;
    if (object["kind"].get_string().get(kind) != simdjson::SUCCESS)
        return context.fail(DecodeReason::MissingKey, "kind");
    if (kind == "text") {
        std::string text;
        simdjson::dom::element value;
        if (object["text"].get(value) != simdjson::SUCCESS)
            return context.fail(DecodeReason::MissingKey, "text");
        if (!ValueCodec<std::string>::decode(value, text, context))
            return false;
        out = std::move(text);
        return true;
    }
    if (kind == "entity") {
        // The chip is read from the whole segment object, not from a nested value as the text is.
        assistant::AssistantEntityChip chip;
        if (!ValueCodec<assistant::AssistantEntityChip>::decode(element, chip, context))
            return false;
        out = std::move(chip);
        return true;
    }
    return context.fail(DecodeReason::WrongKind, "unknown kind " + std::string(kind));
}

bool ValueCodec<assistant::AssistantItem>::decode(simdjson::dom::element element, assistant::AssistantItem &out,
                                                     DecodeContext &context)
{
    simdjson::dom::object object;
    if (element.get_object().get(object) != simdjson::SUCCESS)
        return context.kindMismatch("object", element);
    std::string_view id;
    // Only the presence of a text id is checked here; the payload's decoder is given the whole
    // object again.
    if (object["id"].get_string().get(id) != simdjson::SUCCESS)
        return context.fail(DecodeReason::MissingKey, "id");
    // A missing or non-text kind comes back empty, matches no case and ends in WrongKind.
    const std::string_view kind = textOf(object, "kind");
    if (kind == "message")
        return decodeCase<assistant::AssistantMessage>(element, out, context);
    if (kind == "proposal")
        return decodeCase<assistant::AssistantCard>(element, out, context);
    if (kind == "reminder")
        return decodeCase<assistant::AssistantReminder>(element, out, context);
    if (kind == "link")
        return decodeCase<assistant::AssistantReplyLink>(element, out, context);
    if (kind == "chart")
        return decodeCase<assistant::AssistantChart>(element, out, context);
    if (kind == "table")
        return decodeCase<assistant::AssistantTable>(element, out, context);
    return context.fail(DecodeReason::WrongKind, "unknown kind " + std::string(kind));
}

bool ValueCodec<std::vector<assistant::AssistantItem>>::decode(simdjson::dom::element element,
                                                                  std::vector<assistant::AssistantItem> &out,
                                                                  DecodeContext &context)
{
    simdjson::dom::array array;
    if (element.get_array().get(array) != simdjson::SUCCESS)
        return context.kindMismatch("list", element);
    // Cleared only once the value is known to be a list, so a mismatch leaves `out` as it was.
    out.clear();
    out.reserve(array.size());
    for (simdjson::dom::element value : array) {
        // The entry's failure goes to its own context and is dropped with it, leaving the caller's
        // untouched.
        DecodeContext scratch;
        assistant::AssistantItem item;
        if (ValueCodec<assistant::AssistantItem>::decode(value, item, scratch))
            out.push_back(std::move(item));
    }
    return true;
}

} // namespace fenlark::records::detail
