/*
 * Registers the categories page with the shell, together with its store and the panels that go
 * with it.
 */
#include "features/categories/CategoriesFeature.h"

#include "features/categories/detail/page/CategoryDetailPanels.h"
#include "features/categories/edit/page/CategoryEditForms.h"
#include "features/categories/exports/CategoryPanels.h"
#include "features/categories/store/CategoriesStoreDescriptor.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::categories {

void registerCategories(shell::FeatureRegistry &registry)
{
    registry.addPageStore(categoriesStoreDescriptor(registry.services().timers, registry.services().clock));
    // The registry owns the panels object, so the reference outlives this call; both entries are
    // filled before provide() publishes it.
    auto &panels = registry.own(std::make_unique<CategoryPanels>());
    panels.categoryDetail = detail::registerCategoryDetail(registry);
    panels.editCategory = registerCategoryEditing(registry);
    registry.provide<CategoryPanels>(panels);
    registry.addPage(QStringLiteral("categories"), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Categories/CategoriesShellPage.qml")));
}

} // namespace fenlark::categories
