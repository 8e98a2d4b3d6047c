#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::household::questions {

// The household's transaction questions: the one question store, bound to each signed-in user
// and household, which the window's views find by the name "transactionQuestions".
void registerTransactionQuestions(shell::FeatureRegistry &registry);

} // namespace fenlark::household::questions
