#include "features/categories/CategoriesFeature.h"

#include "shell/FeatureRegistry.h"

namespace fenlark::categories {

void registerCategories(shell::FeatureRegistry &registry)
{
    (void)registry;
}

} // namespace fenlark::categories
