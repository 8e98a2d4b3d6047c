#pragma once

#include "backend/records/RecordFields.h"
#include "features/assistant/records/AssistantCard.h"
#include "features/assistant/records/AssistantReplyParts.h"
#include "features/assistant/records/Lenient.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace fenlark::assistant {

// Who wrote a message: the wire's "role", the user's exactly when it is "user".
struct AssistantRole
{
    bool isUser = false;
    bool operator==(const AssistantRole &) const = default;
};

// The user's rating of a reply: "up" or "down"; anything else reads as none.
struct AssistantRating
{
    std::optional<std::string> value;
    bool operator==(const AssistantRating &) const = default;
};

struct AssistantMessage
{
    std::string id;
    AssistantRole role;
    std::string text;
    bool failed = false;
    // None when missing or when any segment fails: the reply then falls back on `text`.
    Lenient<std::optional<std::vector<AssistantSegment>>> segments;
    Lenient<std::vector<std::string>> steps;
    Lenient<std::vector<std::string>> suggestions;
    AssistantRating rating;

    bool isUser() const { return role.isUser; }
    bool operator==(const AssistantMessage &) const = default;

    template<class R = AssistantMessage>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("id", &R::id), required("role", &R::role), required("text", &R::text),
                                   defaulted("failed", &R::failed), defaulted("segments", &R::segments),
                                   defaulted("steps", &R::steps), defaulted("suggestions", &R::suggestions),
                                   defaulted("rating", &R::rating));
    }
};

// A reminder the assistant set: "scheduled", "sent" or "cancelled"; `when` is display text.
struct AssistantReminder
{
    std::string id;
    std::string text;
    std::string when;
    std::string status;

    bool operator==(const AssistantReminder &) const = default;

    template<class R = AssistantReminder>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("id", &R::id), required("text", &R::text), required("when", &R::when),
                                   required("status", &R::status));
    }
};

// A button in the transcript that opens an in-app path.
struct AssistantReplyLink
{
    std::string id;
    std::string label;
    std::string path;

    bool operator==(const AssistantReplyLink &) const = default;

    template<class R = AssistantReplyLink>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("id", &R::id), required("label", &R::label), required("path", &R::path));
    }
};

// One transcript entry; its wire "kind" ("message", "proposal", "reminder", "link", "chart",
// "table") picks the case.
struct AssistantItem
{
    std::variant<AssistantMessage, AssistantCard, AssistantReminder, AssistantReplyLink, AssistantChart,
                 AssistantTable>
        value;

    const std::string &id() const
    {
        return std::visit([](const auto &payload) -> const std::string & { return payload.id; }, value);
    }
    template<class T>
    const T *as() const
    {
        return std::get_if<T>(&value);
    }

    bool operator==(const AssistantItem &) const = default;
};

// One thread as the live query keeps it. Its items are read one by one: a bad one is dropped
// alone.
struct AssistantConversation
{
    // The reply being written now.
    struct Live
    {
        std::string text;
        std::optional<std::string> activity;
        Lenient<std::vector<std::string>> steps;

        bool operator==(const Live &) const = default;

        template<class R = Live>
        static constexpr auto jsonFields()
        {
            using namespace records;
            return decodeOnlyFieldList(defaulted("text", &R::text), optional("activity", &R::activity),
                                       defaulted("steps", &R::steps));
        }
    };

    std::string threadId;
    std::vector<AssistantItem> items;
    std::optional<Live> live;
    std::optional<bool> busy;

    bool isBusy() const { return busy.value_or(false); }
    // The newest message the user wrote, walking back from the end.
    std::optional<std::string> latestUserMessageId() const;

    bool operator==(const AssistantConversation &) const = default;

    template<class R = AssistantConversation>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("threadId", &R::threadId), required("items", &R::items),
                                   optional("live", &R::live), optional("busy", &R::busy));
    }
};

} // namespace fenlark::assistant
