/*
 * Converts the backend layer's error results to the Qt and optional types the assistant uses; the
 * wording and the choice of code are made there.
 */
#include "features/assistant/records/AssistantErrors.h"

#include "backend/calls/BackendErrorText.h"

namespace fenlark::assistant {

QString assistantErrorText(const realtime::ClientError &error, std::string_view fallback)
{
    return QString::fromStdString(backend::userFacingErrorMessage(error, fallback));
}

QString assistantErrorText(const backend::OneShotFailure &error, std::string_view fallback)
{
    return QString::fromStdString(backend::userFacingErrorMessage(error, fallback));
}

std::optional<std::string> assistantErrorCode(const realtime::ClientError &error)
{
    std::string code = backend::refusalCode(error);
    // Empty text stands for an error without a refusal code and becomes an absent value.
    if (code.empty())
        return std::nullopt;
    return code;
}

} // namespace fenlark::assistant
