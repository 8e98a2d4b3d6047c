#include "features/categories/CategoriesFeature.h"

#include "features/categories/edit/CategoryEditForms.h"
#include "features/categories/exports/CategoryPanels.h"
#include "features/categories/store/CategoriesStoreDescriptor.h"
#include "shell/FeatureRegistry.h"

#include <QCoreApplication>

namespace fenlark::categories {

void registerCategories(shell::FeatureRegistry &registry)
{
    registry.addPageStore(categoriesStoreDescriptor(registry.services().timers));
    auto &panels = registry.own(std::make_unique<CategoryPanels>());
    // Its panel comes with the category's detail; until then the shell shows a placeholder.
    panels.categoryDetail = registry.addRouteKind({.name = QStringLiteral("categoryDetail"),
                                                   .idPrefix = QStringLiteral("categoryDetail:"),
                                                   .identity = shell::RouteIdentity::Record,
                                                   .title = QCoreApplication::translate("SlideOverRoute", "Category"),
                                                   .panelWidth = 550});
    panels.editCategory = registerCategoryEditing(registry);
    registry.provide<CategoryPanels>(panels);
    registry.addPage(QStringLiteral("categories"), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Categories/CategoriesShellPage.qml")));
}

} // namespace fenlark::categories
