/*
 * Builds the assistant button's label, adding the unread count when there is one: 0 or less gives
 * the plain text, 1 appends ", 1 new reply" and 3 appends ", 3 new replies".
 */
#include "features/assistant/IntelligenceButtonLabel.h"

namespace fenlark::assistant {

QString intelligenceButtonLabel(std::int64_t unreadReplies)
{
    const QString base = QStringLiteral("Ask Fenlark Intelligence");
    if (unreadReplies < 1)
        return base;
    return base + QStringLiteral(", ") + QString::number(unreadReplies) + QStringLiteral(" new ")
        + (unreadReplies == 1 ? QStringLiteral("reply") : QStringLiteral("replies"));
}

} // namespace fenlark::assistant
