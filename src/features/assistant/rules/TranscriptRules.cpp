/*
 * Decides what the transcript view shows and how it scrolls: the empty state, the slow note, which
 * replies end a turn, and which reply is revealed or scrolled to. The functions keep no state; the
 * caller passes in the conversation, the flags and the sets of message ids. scrollTargetId asks
 * revealsReply, so scrolling and the reveal agree on which reply is new.
 */
#include "features/assistant/rules/TranscriptRules.h"

#include <QCoreApplication>

namespace fenlark::assistant::transcript {

namespace {
struct TranscriptRulesTexts
{
    Q_DECLARE_TR_FUNCTIONS(AssistantTranscript)
};
} // namespace

bool isAtLimit(const std::optional<AssistantStatus> &status)
{
    return status && status->state == "limit_reached";
}

bool showsEmptyState(const std::optional<AssistantConversation> &conversation, bool hasPendingMessage, bool isSending)
{
    const bool empty = !conversation || conversation->items.empty();
    const bool live = conversation && conversation->live;
    return empty && !hasPendingMessage && !live && !isSending;
}

std::set<std::string> turnEndReplyIds(const std::vector<AssistantItem> &items)
{
    std::set<std::string> ids;
    std::optional<std::string> candidate;
    for (const AssistantItem &item : items) {
        const auto *message = item.as<AssistantMessage>();
        if (!message)
            continue;
        if (!message->isUser()) {
            // A later reply overwrites the candidate, so a user message, a1, a2, a user message
            // and a3 give a2 and a3.
            candidate = message->id;
        } else if (candidate) {
            ids.insert(*candidate);
            candidate.reset();
        }
    }
    if (candidate)
        ids.insert(*candidate);
    return ids;
}

QString transcriptKey(const std::optional<AssistantConversation> &conversation, bool isSending, bool hasPendingMessage,
                      bool replyIsSlow)
{
    const auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    const qsizetype items = conversation ? static_cast<qsizetype>(conversation->items.size()) : 0;
    // -1 stands for no live reply and differs from a live one with 0 steps, so the start of a
    // reply changes the key by itself. Two items, one live step and a send in flight give
    // "2|1|true|false|false".
    const qsizetype steps = conversation && conversation->live ? static_cast<qsizetype>(conversation->live->steps->size()) : -1;
    return QStringLiteral("%1|%2|%3|%4|%5").arg(items).arg(steps).arg(flag(isSending), flag(hasPendingMessage), flag(replyIsSlow));
}

std::optional<std::string> scrollTargetId(const std::vector<AssistantItem> &items, const std::set<std::string> &baseline,
                                          const std::set<std::string> &revealed)
{
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const auto *message = it->as<AssistantMessage>();
        if (!message)
            continue;
        if (revealsReply(*message, baseline, revealed))
            return message->id;
        // Only the newest message is considered. If it is the user's or needs no reveal, older
        // replies are not searched.
        return std::nullopt;
    }
    return std::nullopt;
}

bool revealsReply(const AssistantMessage &message, const std::set<std::string> &baseline,
                  const std::set<std::string> &revealed)
{
    return !message.isUser() && !message.failed && !baseline.contains(message.id) && !revealed.contains(message.id);
}

bool showsSlowNote(bool replyIsSlow, bool isResponding, bool atLimit)
{
    return replyIsSlow && isResponding && !atLimit;
}

QStringList starterQuestions()
{
    return {TranscriptRulesTexts::tr("How are we doing this month?"), TranscriptRulesTexts::tr("Where could we cut back?"),
            TranscriptRulesTexts::tr("Help me clear Needs review")};
}

QString failedReplyText()
{
    return TranscriptRulesTexts::tr("Sorry, I couldn't finish that answer. Please try again.");
}

bool followsBottom(bool following, bool nearBottom, bool userMoved)
{
    // Nearness wins over movement, so a small drag that ends near the bottom keeps following. Away
    // from the bottom without a user's move, as when new content pushes the end down, the earlier
    // state stands.
    if (nearBottom)
        return true;
    return userMoved ? false : following;
}

} // namespace fenlark::assistant::transcript
