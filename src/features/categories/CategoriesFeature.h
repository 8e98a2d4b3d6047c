#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::categories {

// The categories and budgets page, its store and its panels.
void registerCategories(shell::FeatureRegistry &registry);

} // namespace fenlark::categories
