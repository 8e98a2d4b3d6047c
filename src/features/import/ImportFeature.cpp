#include "features/import/ImportFeature.h"

#include "shell/FeatureRegistry.h"

namespace fenlark::imports {

void registerImport(shell::FeatureRegistry &registry)
{
    Q_UNUSED(registry);
}

} // namespace fenlark::imports
