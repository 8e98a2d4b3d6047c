#include "features/categories/CategoriesFeature.h"

#include "features/categories/edit/CategoryEditForms.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::categories {

void registerCategories(shell::FeatureRegistry &registry)
{
    (void)registry;
    // The category edit form's panel.
    registerCategoryEditing(registry);
}

} // namespace fenlark::categories
