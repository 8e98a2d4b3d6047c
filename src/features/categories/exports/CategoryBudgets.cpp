/*
 * Passes the parent to QObject, which then owns and deletes the object.
 */
#include "features/categories/exports/CategoryBudgets.h"

namespace fenlark::categories {

CategoryBudgets::CategoryBudgets(QObject *parent)
    : QObject(parent)
{
}

CategoryBudgets::~CategoryBudgets() = default;

} // namespace fenlark::categories
