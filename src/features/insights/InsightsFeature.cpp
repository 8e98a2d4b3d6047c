#include "features/insights/InsightsFeature.h"

#include "shell/FeatureRegistry.h"

namespace fenlark::insights {

void registerInsights(shell::FeatureRegistry &registry)
{
    // The records and rules come first; the store, the page and its shared month register
    // here once they exist.
    static_cast<void>(registry);
}

} // namespace fenlark::insights
