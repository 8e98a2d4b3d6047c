#include "features/transactionforms/shared/rules/SaveErrorText.h"

#include "backend/calls/BackendErrorText.h"
#include "platform/realtime/ClientError.h"

#include <QCoreApplication>

namespace fenlark::transactionforms {

namespace {

std::string text(const char *source)
{
    return QCoreApplication::translate("SaveErrorText", source).toStdString();
}

} // namespace

std::string saveErrorText(const realtime::ClientError &error, SaveForm form)
{
    if (backend::isArgumentValidationError(error))
        return text("Check the highlighted fields and try again.");
    // A refusal about something the form does not ask for reads in the backend's words.
    const std::string code = backend::refusalCode(error);
    const bool notAsked = (form == SaveForm::Editor && code == "ACCOUNT_NOT_FOUND")
        || (form == SaveForm::NewTransaction && code == "TRANSFER_NOT_EDITABLE");
    if (notAsked)
        return backend::userFacingErrorMessage(realtime::ClientError::serverError(error.description()), text("Try again."));
    return backend::userFacingErrorMessage(error, text("Try again."));
}

} // namespace fenlark::transactionforms
