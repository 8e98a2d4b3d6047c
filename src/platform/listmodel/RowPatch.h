#pragma once

#include <functional>

namespace fenlark::listmodel {

// What a local patch did to one loaded row.
enum class RowPatch { Kept, Changed, Removed };

// A local patch, tried on every loaded row in place: the lists are not copied to find the few
// rows it touches.
template<typename T>
using RowPatchFunction = std::function<RowPatch(T &)>;

} // namespace fenlark::listmodel
