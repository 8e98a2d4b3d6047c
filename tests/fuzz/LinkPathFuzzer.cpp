// Link paths from outside (notifications, the assistant) through the router: it must never fail,
// and what it leaves pending must keep its limits.
#include "features/assistant/AssistantLink.h"
#include "features/settings/exports/SettingsLink.h"
#include "navigation/SectionNavigator.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Counts grapheme clusters, not UTF-16 units, so a letter followed by a combining accent counts as
// one. The finder starts at 0 and returns -1 past the end, so empty text gives 0.
int characters(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using fenlark::navigation::SectionNavigator;
    const QString path = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // Made anew for each input, so nothing pending is left from an earlier one. The last check
    // relies on this: after a path without a leading slash, both pending values must still be
    // unset.
    SectionNavigator navigator;
    // The routes have to be in place before open, which is what consults them.
    navigator.addRoute(QStringLiteral("/dashboard"), &fenlark::assistant::AssistantLink::route);
    for (const char *prefix : {"/accounts", "/household", "/team", "/profile", "/settings"})
        navigator.addRoute(QString::fromLatin1(prefix), &fenlark::settings::settingsLink::route);
    navigator.open(path);
    if (navigator.pendingLinkValues().contains(QStringLiteral("search"))) {
        const QString search = navigator.pendingLinkValues().value(QStringLiteral("search")).toString();
        // A search that is present must hold some text and have no white space at either end.
        check(!search.isEmpty() && search.trimmed() == search);
        check(characters(search) <= 100);
    }
    if (const auto link = navigator.pendingLink()) {
        if (const auto assistant = fenlark::assistant::AssistantLink::from(*link)) {
            // The prompt may be empty, but a thread id is either absent or has at least one
            // character.
            check(characters(assistant->prompt) <= fenlark::assistant::AssistantLink::kPromptLimit);
            if (assistant->threadId)
                check(!assistant->threadId->isEmpty()
                      && characters(*assistant->threadId) <= fenlark::assistant::AssistantLink::kThreadLimit);
        }
    }
    // Anything that is not an app path leaves everything as it was.
    if (!path.startsWith(QLatin1Char('/')))
        check(!navigator.pendingSection() && !navigator.pendingLink());
    return 0;
}
