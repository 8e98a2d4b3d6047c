#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace fenlark::backend {

// What a local patch did to one loaded row.
enum class RowPatch { Kept, Changed, Removed };

// A local patch, tried on every loaded row in place: the lists are not copied to find the few
// rows it touches.
template<class T>
using RowPatchFunction = std::function<RowPatch(T &)>;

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
