#include "features/categories/CategoriesFeature.h"

#include "features/categories/store/CategoriesStoreDescriptor.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::categories {

void registerCategories(shell::FeatureRegistry &registry)
{
    registry.addPageStore(categoriesStoreDescriptor(registry.services().timers));
}

} // namespace fenlark::categories
