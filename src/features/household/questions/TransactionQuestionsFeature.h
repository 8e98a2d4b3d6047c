#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::household {
class HouseholdAccess;
}

namespace fenlark::household::questions {

// The household's transaction questions: the one question store, bound to each signed-in user
// and household, and what other features use of it, provided as OpenQuestions. The store reads
// members and write access from `access`, which outlives the registry's objects.
void registerTransactionQuestions(shell::FeatureRegistry &registry, HouseholdAccess &access);

} // namespace fenlark::household::questions
