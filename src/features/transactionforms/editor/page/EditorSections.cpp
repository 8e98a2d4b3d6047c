#include "features/transactionforms/editor/page/EditorSections.h"

namespace fenlark::transactionforms {

namespace {

listmodel::KeyedList<EditorCategoryRow>::Roles categoryRoles()
{
    using listmodel::field;
    using R = EditorCategoryRow;
    return {{"key", field<&R::key>},
            {"name", field<&R::name>},
            {"color", field<&R::color>},
            {"icon", field<&R::icon>},
            {"chosen", field<&R::chosen>}};
}

listmodel::KeyedList<EditorTransferRow>::Roles candidateRoles()
{
    using listmodel::field;
    using R = EditorTransferRow;
    return {{"key", field<&R::key>},
            {"title", field<&R::title>},
            {"subtitle", field<&R::subtitle>},
            {"chosen", field<&R::chosen>}};
}

} // namespace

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
