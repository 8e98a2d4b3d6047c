#include "features/transactionforms/SaveErrorText.h"

#include "backend/calls/BackendErrorText.h"
#include "platform/realtime/ClientError.h"

namespace fenlark::transactionforms {

std::string saveErrorText(const realtime::ClientError &error, SaveForm form)
{
    if (backend::isArgumentValidationError(error))
        return "Check the highlighted fields and try again.";
    // A refusal about something the form does not ask for reads in the backend's words.
    const std::string code = backend::refusalCode(error);
    const bool notAsked = (form == SaveForm::Editor && code == "ACCOUNT_NOT_FOUND")
        || (form == SaveForm::NewTransaction && code == "TRANSFER_NOT_EDITABLE");
    if (notAsked)
        return backend::userFacingErrorMessage(realtime::ClientError::serverError(error.description()), "Try again.");
    return backend::userFacingErrorMessage(error, "Try again.");
}

} // namespace fenlark::transactionforms
