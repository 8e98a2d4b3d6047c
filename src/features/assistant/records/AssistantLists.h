#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>
#include <string_view>

namespace fenlark::assistant {

// How the assistant behaves: "off" (every change waits for the user) or "low" (low-risk
// changes applied by themselves), and the Monday note.
struct IntelligenceSettings
{
    std::optional<std::string> autoApply;
    bool weeklyNote = false;

    std::string_view autoApplyMode() const { return autoApply ? std::string_view(*autoApply) : std::string_view("off"); }
    bool appliesLowRisk() const { return autoApplyMode() == "low"; }

    bool operator==(const IntelligenceSettings &) const = default;

    template<class R = IntelligenceSettings>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(optional("autoApply", &R::autoApply), defaulted("weeklyNote", &R::weeklyNote));
    }
};

// One conversation of the history list, paged backwards by `lastMessageAt` (ms since 1970).
struct IntelligenceThreadRow
{
    std::string threadId;
    std::string title;
    double lastMessageAt = 0;
    std::optional<std::string> preview;

    const std::string &id() const { return threadId; }
    bool operator==(const IntelligenceThreadRow &) const = default;

    template<class R = IntelligenceThreadRow>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("threadId", &R::threadId), required("title", &R::title),
                                   required("lastMessageAt", &R::lastMessageAt), optional("preview", &R::preview));
    }
};

// One pending reminder; `when` is display text.
struct IntelligenceReminderRow
{
    std::string reminderId;
    std::string text;
    std::string when;

    const std::string &id() const { return reminderId; }
    bool operator==(const IntelligenceReminderRow &) const = default;

    template<class R = IntelligenceReminderRow>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("reminderId", &R::reminderId), required("text", &R::text),
                                   required("when", &R::when));
    }
};

// One fact the assistant was asked to remember.
struct IntelligenceMemory
{
    std::string memoryId;
    std::string text;
    double createdAt = 0;

    const std::string &id() const { return memoryId; }
    bool operator==(const IntelligenceMemory &) const = default;

    template<class R = IntelligenceMemory>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("memoryId", &R::memoryId), required("text", &R::text),
                                   required("createdAt", &R::createdAt));
    }
};

// The thread a start call answered with.
struct IntelligenceThreadRef
{
    std::string threadId;
    bool operator==(const IntelligenceThreadRef &) const = default;
    template<class R = IntelligenceThreadRef>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("threadId", &R::threadId));
    }
};

// Rows of a card applied, and skipped because they changed since the proposal.
struct IntelligenceApplyResult
{
    double applied = 0;
    double skipped = 0;
    bool operator==(const IntelligenceApplyResult &) const = default;
    template<class R = IntelligenceApplyResult>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("applied", &R::applied), required("skipped", &R::skipped));
    }
};

struct IntelligenceUndoResult
{
    double undone = 0;
    double skipped = 0;
    bool operator==(const IntelligenceUndoResult &) const = default;
    template<class R = IntelligenceUndoResult>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("undone", &R::undone), required("skipped", &R::skipped));
    }
};

} // namespace fenlark::assistant
