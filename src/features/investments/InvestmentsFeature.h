#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::investments {

// Investment accounts: the page stores of the investments and of the open investment questions.
void registerInvestments(shell::FeatureRegistry &registry);

} // namespace fenlark::investments
