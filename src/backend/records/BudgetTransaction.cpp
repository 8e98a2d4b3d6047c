#include "backend/records/BudgetTransaction.h"

#include "backend/records/TextMatching.h"

namespace fenlark::records {

const Text &BudgetTransaction::resolvedTitle() const
{
    if (displayName && !displayName->empty()) {
        // A title that starts with a visible ASCII character is not blank, without decoding it
        // (lists ask this of every row).
        const auto first = static_cast<unsigned char>(displayName->view().front());
        if ((first > 0x20 && first < 0x80) || !trimmedWhitespaceAndNewlines(*displayName).empty())
            return *displayName;
    }
    return description;
}

} // namespace fenlark::records
