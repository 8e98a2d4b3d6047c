#include "features/insights/InsightsFeature.h"

#include "shell/FeatureRegistry.h"

namespace fenlark::insights {

void registerInsights([[maybe_unused]] shell::FeatureRegistry &registry)
{
    // The records and rules come first; the store, the page and its shared month register
    // here once they exist.
}

} // namespace fenlark::insights
