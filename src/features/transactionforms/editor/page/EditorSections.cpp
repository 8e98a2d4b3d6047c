/*
 * Builds the two list-backed sections of the transaction editor, pairing each with a keyed list
 * whose roles name the row fields a view can read.
 */
#include "features/transactionforms/editor/page/EditorSections.h"

#include "platform/listmodel/ListRoles.h"

namespace fenlark::transactionforms {

namespace {

listmodel::KeyedList<EditorCategoryRow>::Roles categoryRoles()
{
    using R = EditorCategoryRow;
    return FENLARK_LIST_ROLES(R, key, name, color, icon, chosen);
}

listmodel::KeyedList<EditorTransferRow>::Roles candidateRoles()
{
    using R = EditorTransferRow;
    return FENLARK_LIST_ROLES(R, key, title, subtitle, chosen);
}

} // namespace

// The list is made once and parented to the section, so the pointer behind the CONSTANT `rows`
// property holds for the section's life.
EditorCategory::EditorCategory(QObject *parent)
    : SectionObject(parent)
    , m_rows(new listmodel::KeyedList<EditorCategoryRow>(categoryRoles(), this))
{
}

EditorTransfer::EditorTransfer(QObject *parent)
    : SectionObject(parent)
    , m_candidates(new listmodel::KeyedList<EditorTransferRow>(candidateRoles(), this))
{
}

} // namespace fenlark::transactionforms
