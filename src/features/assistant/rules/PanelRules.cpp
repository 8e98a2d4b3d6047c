/*
 * Decides what the assistant panel shows and allows, from the status and a few flags passed in by
 * the caller. content picks the body, presence says whether the panel and its conversation are on
 * view, and the remaining functions cover the controls, the composer and their texts. They keep no
 * state, so the caller must ask again whenever an input changes.
 */
#include "features/assistant/rules/PanelRules.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::assistant::panel {

namespace {
// Gives the functions below a tr() with the "AssistantPanel" translation context, which free
// functions lack.
struct PanelRulesTexts
{
    Q_DECLARE_TR_FUNCTIONS(AssistantPanel)
};
bool isReadyOrAtLimit(const std::optional<AssistantStatus> &status)
{
    return status && (status->state == "ready" || status->state == "limit_reached");
}
} // namespace

Content content(const std::optional<AssistantStatus> &status)
{
    // Must come first, since the comparisons below dereference the status.
    if (!status)
        return Content::Loading;
    if (status->state == "consent_required")
        return Content::Onboarding;
    if (status->state == "unavailable")
        return Content::Unavailable;
    // Takes "ready", "limit_reached" and any state not named above.
    return Content::Conversation;
}

Presence presence(bool appActive, const std::optional<AssistantStatus> &status, bool subviewShown)
{
    if (!appActive || !status || status->state == "unavailable")
        return {};
    if (isReadyOrAtLimit(status))
        return {true, !subviewShown};
    // With consent still to be given, the panel is visible but no conversation is.
    return {true, false};
}

bool showsConversationControls(const std::optional<AssistantStatus> &status)
{
    return isReadyOrAtLimit(status);
}

bool threadActionsEnabled(bool hasThread, bool isResponding)
{
    return hasThread && !isResponding;
}

QString historyTooltip(bool otherUnread)
{
    return otherUnread ? PanelRulesTexts::tr("Conversations (new replies)") : PanelRulesTexts::tr("Conversations");
}

bool canSend(const QString &draft, bool isResponding, bool atLimit)
{
    // A draft of only spaces or line breaks counts as empty.
    return !draft.trimmed().isEmpty() && !isResponding && !atLimit;
}

Notice notice(bool atLimit, bool busyNotice, bool isResponding, bool isSending, bool hasLiveReply)
{
    if (atLimit)
        return Notice::Limit;
    // A running reply with isSending or hasLiveReply set gives no notice, unless busyNotice asks
    // for one.
    if (busyNotice || (isResponding && !isSending && !hasLiveReply))
        return Notice::StillFinishing;
    return Notice::None;
}

QString noticeText(Notice notice)
{
    switch (notice) {
    case Notice::Limit:
        return PanelRulesTexts::tr("You've reached this month's limit. It resets at the start of each month (UTC).");
    case Notice::StillFinishing:
        return PanelRulesTexts::tr("Still finishing the last answer. You can send in a moment.");
    case Notice::None:
        break;
    }
    return {};
}

bool showsFocusChip(bool hasFocus, bool atLimit)
{
    return hasFocus && !atLimit;
}

namespace {
// A count as shown: finite and within range, else none.
std::optional<qint64> wholeCount(double value)
{
    // The bounds keep the cast to qint64 defined; NaN and infinities have no whole count.
    if (!std::isfinite(value) || value <= -9.0e15 || value >= 9.0e15)
        return std::nullopt;
    return static_cast<qint64>(std::trunc(value));
}
} // namespace

QString usageText(double used, double limit)
{
    const QString forget = PanelRulesTexts::tr("Turning it off forgets what it remembers and cancels your reminders; your conversations "
                                     "stay until you delete them.");
    const std::optional<qint64> shownLimit = wholeCount(limit);
    // An unusable limit, or one whose whole part is below 1 such as 0.5, drops the count and
    // leaves only the explanation.
    if (!shownLimit || *shownLimit < 1)
        return forget;
    // Used 3.9 of 100 shows as 3 of 100, and an unusable `used` as 0. The long text goes in last,
    // so no later arg() can replace a placeholder inside it.
    return PanelRulesTexts::tr("%1 of %2 messages used this month. %3").arg(wholeCount(used).value_or(0)).arg(*shownLimit).arg(forget);
}

} // namespace fenlark::assistant::panel
