#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::household::questions {

// The household's transaction questions: the one question store, bound to each signed-in user
// and household, and what other features use of it, provided as OpenQuestions.
void registerTransactionQuestions(shell::FeatureRegistry &registry);

} // namespace fenlark::household::questions
