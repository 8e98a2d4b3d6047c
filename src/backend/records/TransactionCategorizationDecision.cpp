#include "backend/records/TransactionCategorizationDecision.h"

namespace fenlark::records {

std::optional<std::string> TransactionCategorizationDecision::explanationText() const
{
    if (version != 1)
        return std::nullopt;
    const bool automatic = resolution == "automatic";
    if (source == "explicit_rule")
        return automatic ? "Categorized by your rule" : "Suggested by your rule";
    if (source == "household_history")
        return automatic ? "Categorized from your past choices" : "Suggested from your past choices";
    if (source == "starter")
        return "Suggested from the payment description";
    if (source == "bank")
        return "Suggested from transaction details";
    if (source == "bank_confident")
        return "Categorized from your bank's details";
    return std::nullopt;
}

} // namespace fenlark::records
