#pragma once

#include "backend/facade/OneShotQueryError.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <string_view>

namespace fenlark::backend {

// The one line a page shows for a failed backend call. A refusal the function threw as
// {"code": CODE, "message": sentence} reads as the app's own text for the code
// (`textForRefusalCode`), else as its sentence; a thrown non-blank JSON string reads as itself;
// other thrown data gives the fallback. Without thrown data: the first non-empty line after
// "Uncaught Error: " in the description; otherwise the fallback when the description names a
// validator or internal server error, else the description itself.
std::string userFacingErrorMessage(const realtime::ClientError &error, std::string_view fallback);
std::string userFacingErrorMessage(const OneShotFailure &error, std::string_view fallback);

// The code of a refusal the function threw; empty for a failure of any other shape.
std::string refusalCode(const realtime::ClientError &error);
// The app's own text for a refusal code, where it has one, translated: the app maps codes, never
// the backend's wording. A refusal about one month (MONTH_CLOSED, NOT_SEALED) names it when the
// data carries its key ("yyyy-MM") and a month namer is set.
std::optional<std::string> textForRefusalCode(std::string_view code, std::string_view monthKey = {});

// How the app names the month of a key ("Mar 2025" for "2025-03"), empty for a text that is no
// key. The backend layer knows no date text of the kit, so the composition root hands it
// the one the app uses; until then a refusal reads without the month's name.
using MonthKeyNamer = QString (*)(QStringView monthKey);
void setMonthKeyNamer(MonthKeyNamer namer);

// Whether the backend's validator refused an argument: a field of the form is wrong, and the
// validator's text is not for the person.
bool isArgumentValidationError(const realtime::ClientError &error);
bool isArgumentValidationError(const OneShotFailure &error);

// Whether the same call would fail again: the function refused (a code in its data) or failed in
// its own code, the validator refused an argument, or the account is blocked. A lost connection
// or a fault of the service may pass, so those are worth a retry.
bool isLastingFailure(const realtime::ClientError &error);

// Whether the backend refused the call because the signed-in account is blocked: its code in the
// thrown data or the description, never its sentence.
bool isAccountBlockedError(const realtime::ClientError &error);
bool isAccountBlockedError(const OneShotFailure &error);

} // namespace fenlark::backend
