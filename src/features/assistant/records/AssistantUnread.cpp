/*
 * Decodes the unread-replies record from JSON, replacing a missing or mistyped count or latest id
 * with one derived from the thread ids. The two helpers report no errors: they return an empty
 * list or no count, and decode picks the fallback.
 */
#include "features/assistant/records/AssistantUnreadCodec.h"

#include <cmath>
#include <limits>

namespace fenlark::assistant {

const AssistantUnread &AssistantUnread::empty()
{
    // Built once, on the first call; the reference stays good until the program's statics are
    // destroyed.
    static const AssistantUnread value;
    return value;
}

} // namespace fenlark::assistant

namespace fenlark::records::detail {

namespace {

std::vector<std::string> readThreadIds(simdjson::dom::object object)
{
    std::vector<std::string> ids;
    simdjson::dom::array array;
    if (object["threadIds"].get_array().get(array) != simdjson::SUCCESS)
        return ids;
    for (simdjson::dom::element item : array) {
        std::string_view text;
        // One element that is not a string drops the whole list: ["a", 5] yields no ids, not just
        // "a".
        if (item.get_string().get(text) != simdjson::SUCCESS)
            return {};
        ids.emplace_back(text);
    }
    return ids;
}

std::optional<std::int64_t> readCount(simdjson::dom::object object)
{
    double number = 0;
    // No count is distinct from a count of 0: only the former lets decode use the number of ids.
    if (object["count"].get_double().get(number) != simdjson::SUCCESS)
        return std::nullopt;
    if (!(number > 0))
        return 0;
    // Counts beyond what the record holds stay at its largest value.
    constexpr double limit = 9223372036854775807.0;
    // As a double the limit rounds up to 2^63, one past the largest int64, so >= is needed to keep
    // that value from the cast below.
    if (number >= limit)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::trunc(number));
}

} // namespace

bool ValueCodec<assistant::AssistantUnread>::decode(simdjson::dom::element element, assistant::AssistantUnread &out,
                                                       DecodeContext &context)
{
    simdjson::dom::object object;
    if (element.get_object().get(object) != simdjson::SUCCESS)
        return context.kindMismatch("object", element);
    // The thread ids first: the other two fall back on them.
    out.threadIds = readThreadIds(object);
    // Two ids and no count give 2, while an explicit count of 0 stays 0.
    out.count = readCount(object).value_or(static_cast<std::int64_t>(out.threadIds.size()));
    // Each branch below sets or clears latestThreadId, so a reused `out` keeps no earlier id.
    std::string_view latest;
    if (object["latestThreadId"].get_string().get(latest) == simdjson::SUCCESS)
        out.latestThreadId = std::string(latest);
    else if (!out.threadIds.empty())
        out.latestThreadId = out.threadIds.front();
    else
        out.latestThreadId.reset();
    return true;
}

} // namespace fenlark::records::detail
