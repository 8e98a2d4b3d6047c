#pragma once

#include "platform/listmodel/RowPatch.h"

#include <algorithm>
#include <vector>

namespace fenlark::backend {

// The list model's patches, which the facade applies to its plain lists too.
using listmodel::RowPatch;
using listmodel::RowPatchFunction;

// Patches a plain list in place; whether any row changed or went.
template<class T>
bool patchList(std::vector<T> &rows, const RowPatchFunction<T> &patch)
{
    bool touched = false;
    const auto gone = std::remove_if(rows.begin(), rows.end(), [&](T &row) {
        const RowPatch result = patch(row);
        touched = touched || result != RowPatch::Kept;
        return result == RowPatch::Removed;
    });
    rows.erase(gone, rows.end());
    return touched;
}

} // namespace fenlark::backend
