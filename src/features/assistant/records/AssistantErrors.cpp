#include "features/assistant/records/IntelligenceErrors.h"

#include "backend/calls/BackendErrorText.h"

namespace fenlark::assistant {

QString intelligenceErrorText(const realtime::ClientError &error, std::string_view fallback)
{
    return QString::fromStdString(backend::userFacingErrorMessage(error, fallback));
}

QString intelligenceErrorText(const backend::OneShotFailure &error, std::string_view fallback)
{
    return QString::fromStdString(backend::userFacingErrorMessage(error, fallback));
}

std::optional<std::string> intelligenceErrorCode(const realtime::ClientError &error)
{
    std::string code = backend::refusalCode(error);
    if (code.empty())
        return std::nullopt;
    return code;
}

} // namespace fenlark::assistant
