#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::savings {

// Savings goals: the household's savings store with its sidebar line, its side panels (provided
// to other features as SavingsPanels) and its quick-add entry.
void registerSavings(shell::FeatureRegistry &registry);

} // namespace fenlark::savings
