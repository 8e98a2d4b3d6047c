// Link paths from outside (notifications, the assistant) through the router: it must never fail,
// and what it leaves pending must keep its limits.
#include "navigation/SectionNavigator.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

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
    SectionNavigator navigator;
    navigator.open(path);
    if (const auto search = navigator.pendingTransactionSearch()) {
        check(!search->isEmpty() && search->trimmed() == *search);
        check(characters(*search) <= SectionNavigator::kTransactionSearchLimit);
    }
    if (const auto assistant = navigator.pendingAssistantLink()) {
        check(characters(assistant->prompt) <= SectionNavigator::kAssistantPromptLimit);
        if (assistant->threadId)
            check(!assistant->threadId->isEmpty() && characters(*assistant->threadId) <= SectionNavigator::kAssistantThreadLimit);
    }
    // Anything that is not an app path leaves everything as it was.
    if (!path.startsWith(QLatin1Char('/')))
        check(!navigator.pendingSection() && !navigator.pendingSettingsDestination());
    return 0;
}
