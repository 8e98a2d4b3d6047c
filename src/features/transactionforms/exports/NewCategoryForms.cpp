/*
 * Defines the interface's constructor, which hands `parent` to QObject, and its destructor.
 */
#include "features/transactionforms/exports/NewCategoryForms.h"

namespace fenlark::transactionforms {

NewCategoryForms::NewCategoryForms(QObject *parent)
    : QObject(parent)
{
}

NewCategoryForms::~NewCategoryForms() = default;

} // namespace fenlark::transactionforms
