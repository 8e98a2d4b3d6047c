#include "features/savings/SavingsFeature.h"

#include "features/savings/store/SavingsStoreDescriptor.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"

#include <QCoreApplication>

namespace fenlark::savings {

void registerSavings(shell::FeatureRegistry &registry)
{
    registry.addPageStore(savingsStoreDescriptor());
    registry.addQuickAdd({QStringLiteral("savingsGoal"), QCoreApplication::translate("GlobalQuickAdd", "Savings goal"),
                          QStringLiteral("target"), 3, [](shell::AuthenticatedShell &shell) {
                              shell.slideOver()->present(shell::SlideOverRoute::withStore(
                                  shell::SlideOverRoute::Kind::SavingsGoalForm,
                                  shell.stores()->store(shell::PageStoreKey::Savings), std::nullopt));
                          }});
}

} // namespace fenlark::savings
