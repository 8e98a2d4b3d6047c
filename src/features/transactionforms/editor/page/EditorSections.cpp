#include "features/transactionforms/editor/page/EditorSections.h"

#include "ui/page/KeyedRowsModel.h"

namespace fenlark::transactionforms {

EditorCategory::EditorCategory(QObject *parent)
    : SectionObject(parent)
    , m_rows(new ui::KeyedRowsModel({"key", "name", "color", "icon", "chosen"}, this))
{
}

EditorTransfer::EditorTransfer(QObject *parent)
    : SectionObject(parent)
    , m_candidates(new ui::KeyedRowsModel({"key", "title", "subtitle", "chosen"}, this))
{
}

} // namespace fenlark::transactionforms
