/*
 * Picks the one message a form shows after a failed save, testing for the validator's refusal
 * first, then for a code the form has no field for, and leaving the rest to the shared mapping.
 */
#include "features/transactionforms/shared/rules/SaveErrorText.h"

#include "backend/calls/BackendErrorText.h"
#include "platform/realtime/ClientError.h"

#include <QCoreApplication>

namespace fenlark::transactionforms {

std::string saveErrorText(const realtime::ClientError &error, SaveForm form)
{
    if (backend::isArgumentValidationError(error))
        return QCoreApplication::translate("SaveErrorText", "Check the highlighted fields and try again.").toStdString();
    // A refusal about something the form does not ask for reads in the backend's words.
    const std::string code = backend::refusalCode(error);
    // The same code can go either way: ACCOUNT_NOT_FOUND takes the mapped text in a new
    // transaction but not in the editor.
    const bool notAsked = (form == SaveForm::Editor && code == "ACCOUNT_NOT_FOUND")
        || (form == SaveForm::NewTransaction && code == "TRANSFER_NOT_EDITABLE");
    const std::string tryAgain = QCoreApplication::translate("SaveErrorText", "Try again.").toStdString();
    // The error is rebuilt from its description alone, so its code no longer selects the mapped
    // text.
    if (notAsked)
        return backend::userFacingErrorMessage(realtime::ClientError::serverError(error.description()), tryAgain);
    return backend::userFacingErrorMessage(error, tryAgain);
}

} // namespace fenlark::transactionforms
