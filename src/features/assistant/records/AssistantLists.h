#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>
#include <string_view>

namespace fenlark::assistant {

// How the assistant behaves: "off" (every change waits for the user) or "low" (low-risk
// changes applied by themselves), and the Monday note.
struct AssistantSettings
{
    std::optional<std::string> autoApply;
    bool weeklyNote = false;

    std::string_view autoApplyMode() const { return autoApply ? std::string_view(*autoApply) : std::string_view("off"); }
    bool appliesLowRisk() const { return autoApplyMode() == "low"; }

    bool operator==(const AssistantSettings &) const = default;

    template<class R = AssistantSettings>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(optional("autoApply", &R::autoApply), defaulted("weeklyNote", &R::weeklyNote));
    }
};

// One conversation of the history list, paged backwards by `lastMessageAt` (ms since 1970).
struct AssistantThreadRow
{
    std::string threadId;
    std::string title;
    double lastMessageAt = 0;
    std::optional<std::string> preview;

    const std::string &id() const { return threadId; }
    bool operator==(const AssistantThreadRow &) const = default;

    template<class R = AssistantThreadRow>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("threadId", &R::threadId), required("title", &R::title),
                                   required("lastMessageAt", &R::lastMessageAt), optional("preview", &R::preview));
    }
};

// One pending reminder; `when` is display text.
struct AssistantReminderRow
{
    std::string reminderId;
    std::string text;
    std::string when;

    const std::string &id() const { return reminderId; }
    bool operator==(const AssistantReminderRow &) const = default;

    template<class R = AssistantReminderRow>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("reminderId", &R::reminderId), required("text", &R::text),
                                   required("when", &R::when));
    }
};

// One fact the assistant was asked to remember.
struct AssistantMemory
{
    std::string memoryId;
    std::string text;
    double createdAt = 0;

    const std::string &id() const { return memoryId; }
    bool operator==(const AssistantMemory &) const = default;

    template<class R = AssistantMemory>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("memoryId", &R::memoryId), required("text", &R::text),
                                   required("createdAt", &R::createdAt));
    }
};

// The thread a start call answered with.
struct AssistantThreadRef
{
    std::string threadId;
    bool operator==(const AssistantThreadRef &) const = default;
    template<class R = AssistantThreadRef>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("threadId", &R::threadId));
    }
};

// Rows of a card applied, and skipped because they changed since the proposal.
struct AssistantApplyResult
{
    double applied = 0;
    double skipped = 0;
    bool operator==(const AssistantApplyResult &) const = default;
    template<class R = AssistantApplyResult>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("applied", &R::applied), required("skipped", &R::skipped));
    }
};

struct AssistantUndoResult
{
    double undone = 0;
    double skipped = 0;
    bool operator==(const AssistantUndoResult &) const = default;
    template<class R = AssistantUndoResult>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("undone", &R::undone), required("skipped", &R::skipped));
    }
};

} // namespace fenlark::assistant
