#pragma once

#include "features/assistant/records/AssistantConversation.h"
#include "features/assistant/records/AssistantStatus.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fenlark::assistant::transcript {

// A status exists and says the month's messages are used up.
bool isAtLimit(const std::optional<AssistantStatus> &status);
// Nothing to show yet: no items, nothing pending, no live reply, no send in flight.
bool showsEmptyState(const std::optional<AssistantConversation> &conversation, bool hasPendingMessage, bool isSending);
// The last assistant message before each user message, and the thread's last one.
std::set<std::string> turnEndReplyIds(const std::vector<AssistantItem> &items);
// Changes when rows come or go, not while text streams into a row: what scrolling follows.
QString transcriptKey(const std::optional<AssistantConversation> &conversation, bool isSending, bool hasPendingMessage,
                      bool replyIsSlow);
// The newest reply still to be read from its top, if the newest message is one.
std::optional<std::string> scrollTargetId(const std::vector<AssistantItem> &items, const std::set<std::string> &baseline,
                                          const std::set<std::string> &revealed);
// A reply types itself in once: new, not failed, not yet revealed.
bool revealsReply(const AssistantMessage &message, const std::set<std::string> &baseline,
                  const std::set<std::string> &revealed);
bool showsSlowNote(bool replyIsSlow, bool isResponding, bool atLimit);
QStringList starterQuestions();
// The muted text of a reply that failed.
QString failedReplyText();

// The transcript follows new content unless the user dragged or wheeled away from the bottom;
// coming back near the bottom follows again.
bool followsBottom(bool following, bool nearBottom, bool userMoved);

} // namespace fenlark::assistant::transcript
