/*
 * Builds the question store and the object other features use, hands both to the registry to own,
 * and has a session hook rebind the store to the user and household it is given.
 */
#include "features/household/questions/TransactionQuestionsFeature.h"

#include "features/household/questions/page/TransactionQuestions.h"
#include "features/household/questions/store/TransactionQuestionsStore.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::household::questions {

void registerTransactionQuestions(shell::FeatureRegistry &registry, HouseholdAccess &access)
{
    const shell::FeatureRegistry::Services &services = registry.services();
    // Without timers neither object is made and OpenQuestions is not provided.
    if (!services.timers)
        return;
    auto &store = registry.own(std::make_unique<TransactionQuestionsStore>(TransactionQuestionsStore::Dependencies{*services.timers, access}));
    registry.addSessionHook([store = &store, facade = services.backend](const std::optional<QString> &userId,
                                                                        const std::optional<QString> &organizationId) {
        // A missing id stays nullopt instead of becoming an empty string, so the store can tell
        // "none" from an id.
        const auto text = [](const std::optional<QString> &id) {
            return id ? std::optional<std::string>(id->toStdString()) : std::nullopt;
        };
        store->bind(facade, text(userId), text(organizationId));
    });
    auto &questions = registry.own(std::make_unique<TransactionQuestions>(store));
    registry.provide<OpenQuestions>(questions);
}

} // namespace fenlark::household::questions
