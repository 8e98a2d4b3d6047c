#pragma once

#include "features/assistant/records/AssistantStatus.h"

#include <QString>

#include <optional>

namespace fenlark::assistant::panel {

// What the panel's body shows for the status.
enum class Content { Loading, Onboarding, Unavailable, Conversation };
Content content(const std::optional<AssistantStatus> &status);

struct Presence
{
    bool visible = false;
    bool showsConversation = false;
    bool operator==(const Presence &) const = default;
};
// What the panel reports: nothing while the app is not active or the assistant is not there;
// the conversation only while no sub-view covers it.
Presence presence(bool appActive, const std::optional<AssistantStatus> &status, bool subviewShown);
// The history button and the options menu, for "ready" and "limit_reached".
bool showsConversationControls(const std::optional<AssistantStatus> &status);
// New chat, Archive and Delete need a thread and no reply running.
bool threadActionsEnabled(bool hasThread, bool isResponding);
QString historyTooltip(bool otherUnread);

// The composer.
enum class Notice { None, Limit, StillFinishing };
bool canSend(const QString &draft, bool isResponding, bool atLimit);
// The limit first; "still finishing" for a reply this panel did not start and cannot see.
Notice notice(bool atLimit, bool busyNotice, bool isResponding, bool isSending, bool hasLiveReply);
QString noticeText(Notice notice);
bool showsFocusChip(bool hasFocus, bool atLimit);

// The settings' usage line: "3 of 100 messages used this month. " before what turning off does;
// counts that are not whole numbers in range read as their whole part, or not at all.
QString usageText(double used, double limit);

} // namespace fenlark::assistant::panel
