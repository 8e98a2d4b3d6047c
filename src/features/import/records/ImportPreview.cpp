/*
 * Derives a category key that ignores letter case but keeps the types apart.
 */
#include "features/import/records/ImportPreview.h"

#include "features/import/rules/ImportText.h"

namespace fenlark::imports {

std::string ImportNewCategory::id() const
{
    return std::string(type.view()) + "::" + lowerImportText(name.view());
}

} // namespace fenlark::imports
