#pragma once

namespace fenlark::navigation {

// The categories page's list filter, which the navigator can carry as a pending request.
enum class CategoryListFilter { All, Over, Near, NoBudget };

} // namespace fenlark::navigation
