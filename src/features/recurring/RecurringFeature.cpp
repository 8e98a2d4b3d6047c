#include "features/recurring/RecurringFeature.h"

#include "features/assistant/exports/Assistant.h"
#include "features/recurring/form/page/RecurringSeriesForms.h"
#include "features/recurring/store/RecurringStoreDescriptor.h"
#include "features/recurring/store/ReviewRecurringStoreDescriptor.h"
#include "navigation/LinkPath.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::recurring {

namespace {

// "/recurring?view=calendar" asks the page to open on its calendar; other recurring links are
// the section's own.
std::optional<navigation::PendingLink> calendarLink(const navigation::LinkPath &link)
{
    if (link.value(u"view") != QStringLiteral("calendar"))
        return std::nullopt;
    return navigation::PendingLink{QStringLiteral("recurring"), {{QStringLiteral("calendar"), true}}};
}

} // namespace

void registerRecurring(shell::FeatureRegistry &registry)
{
    registry.addPageStore(reviewRecurringStoreDescriptor(registry.services().timers));
    registry.addPageStore(recurringStoreDescriptor(registry.provided(), registry.services().clock));
    registry.addPage(QStringLiteral("recurring"), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Recurring/RecurringShellPage.qml")),
                     {shell::takes<assistant::Assistant>(QStringLiteral("assistant"))});
    registry.addLinkRoute(QStringLiteral("/recurring"), &calendarLink);
    // The series form's panel, on the "editRecurringSeries" route.
    registerRecurringSeriesForms(registry);
}

} // namespace fenlark::recurring
