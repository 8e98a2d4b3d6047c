/*
 * Gives investment call errors their text and defines how the questions object is constructed and
 * destroyed.
 */
#include "features/investments/exports/InvestmentQuestions.h"

#include "backend/calls/BackendErrorText.h"

namespace fenlark::investments {

// `fallback` matters only with a backend error; otherwise the fixed not-configured text is
// returned.
std::string InvestmentCallError::text(std::string_view fallback) const
{
    return backendError ? backend::userFacingErrorMessage(*backendError, fallback) : std::string(kNotConfiguredText);
}

InvestmentQuestions::InvestmentQuestions(QObject *parent)
    : QObject(parent)
{
}

InvestmentQuestions::~InvestmentQuestions() = default;

} // namespace fenlark::investments
