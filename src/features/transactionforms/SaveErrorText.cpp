#include "features/transactionforms/SaveErrorText.h"

#include "backend/calls/BackendErrorText.h"
#include "platform/realtime/ClientError.h"

#include <QString>

#include <utility>

namespace fenlark::transactionforms {

std::string saveErrorText(const realtime::ClientError &error, SaveForm form)
{
    if (error.kind == realtime::ClientError::Kind::Function)
        return backend::userFacingErrorMessage(error, "Try again.");
    const QString description = QString::fromStdString(error.description());
    // The validator's names are matched as written.
    if (description.contains(QLatin1String("ArgumentValidationError"))
        || description.contains(QLatin1String("Value does not match validator")))
        return "Check the highlighted fields and try again.";
    const std::pair<const char *, const char *> rules[] = {
        {"Cannot edit transfer", "Transfers and credit card payments can't be edited from this screen."},
        {"Account not found", "Select a valid account."},
        {"Category not found", "Select a valid category."},
        {"expense category", "Refunds can only be applied to expense categories."},
    };
    for (const auto &[part, text] : rules) {
        const bool applies = form == SaveForm::Editor ? std::string_view(part) != "Account not found"
                                                      : std::string_view(part) != "Cannot edit transfer";
        if (applies && description.contains(QLatin1String(part), Qt::CaseInsensitive))
            return text;
    }
    return description.isEmpty() ? "Try again." : description.toStdString();
}

} // namespace fenlark::transactionforms
