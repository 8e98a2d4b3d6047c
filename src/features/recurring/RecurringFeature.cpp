#include "features/recurring/RecurringFeature.h"

#include "features/recurring/form/RecurringSeriesForms.h"
#include "features/recurring/store/RecurringStoreDescriptor.h"
#include "features/recurring/store/ReviewRecurringStoreDescriptor.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::recurring {

void registerRecurring(shell::FeatureRegistry &registry)
{
    registry.addPageStore(reviewRecurringStoreDescriptor(registry.services().timers));
    registry.addPageStore(recurringStoreDescriptor());
    registry.addPage(QStringLiteral("recurring"), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Recurring/RecurringShellPage.qml")));
    // The series form's panel, on the "editRecurringSeries" route.
    registerRecurringSeriesForms(registry);
}

} // namespace fenlark::recurring
