/*
 * Moves an assistant link through the navigator: route() packs the query values into a pending
 * dashboard link, and from() later unpacks them. The two agree only through the keys below, with
 * the prompt key marking a link as the assistant's.
 */
#include "features/assistant/AssistantLink.h"

#include "navigation/LinkText.h"

namespace fenlark::assistant {

namespace {

const QString kPrompt = QStringLiteral("assistantPrompt");
const QString kThread = QStringLiteral("assistantThread");

} // namespace

std::optional<navigation::PendingLink> AssistantLink::route(const navigation::LinkPath &link)
{
    // Only the exact value "1" counts; "true" or a missing value gives no link.
    if (link.value(u"assistant") != u"1")
        return std::nullopt;
    navigation::PendingLink pending{QStringLiteral("dashboard"), {}};
    // The prompt is kept as written; the thread is trimmed first.
    pending.values.insert(kPrompt, navigation::firstCharacters(link.value(u"prompt").value_or(QString()), kPromptLimit));
    const QString thread = navigation::trimmedText(link.value(u"thread").value_or(QString()));
    // A blank thread is left out, so from() leaves threadId unset instead of holding an empty id.
    if (!thread.isEmpty())
        pending.values.insert(kThread, navigation::firstCharacters(thread, kThreadLimit));
    return pending;
}

std::optional<AssistantLink> AssistantLink::from(const navigation::PendingLink &link)
{
    if (!link.values.contains(kPrompt))
        return std::nullopt;
    AssistantLink out;
    out.prompt = link.values.value(kPrompt).toString();
    if (link.values.contains(kThread))
        out.threadId = link.values.value(kThread).toString();
    return out;
}

} // namespace fenlark::assistant
