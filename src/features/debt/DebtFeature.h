#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::debt {

// The debt plan: its page store, its side panels (provided to other features as DebtPanels)
// and its quick-add entry.
void registerDebt(shell::FeatureRegistry &registry);

} // namespace fenlark::debt
