#include "backend/records/BudgetTransaction.h"

#include "backend/records/TextMatching.h"

namespace fenlark::records {

const Text &BudgetTransaction::resolvedTitle() const
{
    if (displayName && !trimmedWhitespaceAndNewlines(*displayName).empty())
        return *displayName;
    return description;
}

} // namespace fenlark::records
