#include "features/transactionforms/editor/page/EditorSections.h"

#include "features/transactionforms/shared/page/KeyedRowsModel.h"

namespace fenlark::transactionforms {

EditorCategory::EditorCategory(QObject *parent)
    : QObject(parent)
    , m_rows(new KeyedRowsModel({"key", "name", "color", "icon", "chosen"}, this))
{
}

EditorTransfer::EditorTransfer(QObject *parent)
    : QObject(parent)
    , m_candidates(new KeyedRowsModel({"key", "title", "subtitle", "chosen"}, this))
{
}

} // namespace fenlark::transactionforms
