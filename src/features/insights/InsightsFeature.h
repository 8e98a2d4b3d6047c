#pragma once

namespace fenlark::shell {
class FeatureRegistry;
}

namespace fenlark::insights {

// The insights pages: analytics, and the cash-flow page once it joins.
void registerInsights(shell::FeatureRegistry &registry);

} // namespace fenlark::insights
