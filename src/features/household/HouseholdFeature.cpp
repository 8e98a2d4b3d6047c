#include "features/household/HouseholdFeature.h"

#include "features/household/questions/TransactionQuestionsFeature.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::household {

void registerHousehold(shell::FeatureRegistry &registry)
{
    questions::registerTransactionQuestions(registry);
}

} // namespace fenlark::household
