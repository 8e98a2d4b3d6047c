/*
 * Builds the assistant button's label, adding a count only from one unread reply up.
 */
#include "features/assistant/AssistantButtonLabel.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace fenlark::assistant {

namespace {

struct LauncherTr
{
    Q_DECLARE_TR_FUNCTIONS(AssistantLauncher)
};

} // namespace

QString assistantButtonLabel(std::int64_t unreadReplies)
{
    if (unreadReplies < 1)
        return LauncherTr::tr("Ask Fenlark Intelligence");
    return LauncherTr::tr("Ask Fenlark Intelligence, %n new reply(s)", nullptr,
                          int(std::min<std::int64_t>(unreadReplies, INT_MAX)));
}

} // namespace fenlark::assistant
