#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::investments {

// Investment accounts: the page store of the open investment questions.
void registerInvestments(shell::FeatureRegistry &registry);

} // namespace fenlark::investments
