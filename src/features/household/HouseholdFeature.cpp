#include "features/household/HouseholdFeature.h"

#include "backend/facade/BackendCalls.h"
#include "features/household/access/OrganizationWriteAccessStore.h"
#include "features/household/questions/TransactionQuestionsFeature.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::household {

void registerHousehold(shell::FeatureRegistry &registry)
{
    // One access object for every page, bound to each session.
    auto &access = registry.own(std::make_unique<OrganizationWriteAccessStore>());
    registry.addSessionHook([access = &access, facade = registry.services().backend](const std::optional<QString> &userId,
                                                                                    const std::optional<QString> &organizationId) {
        access->bind(userId && organizationId && facade ? backend::callsOf(facade) : nullptr);
    });
    registry.provide<HouseholdAccess>(access);
    questions::registerTransactionQuestions(registry, access);
}

} // namespace fenlark::household
