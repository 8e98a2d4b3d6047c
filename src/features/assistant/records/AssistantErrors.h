#pragma once

#include "backend/facade/OneShotQueryError.h"
#include "platform/realtime/ClientError.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace fenlark::assistant {

// The text a failed assistant call shows: the app's own words for a refusal code, else the
// refusal's sentence, else the common rule with `fallback`.
QString assistantErrorText(const realtime::ClientError &error, std::string_view fallback);
QString assistantErrorText(const backend::OneShotFailure &error, std::string_view fallback);
// The code of a refusal, compared whole by callers ("INTELLIGENCE_BUSY"); none otherwise.
std::optional<std::string> assistantErrorCode(const realtime::ClientError &error);

} // namespace fenlark::assistant
