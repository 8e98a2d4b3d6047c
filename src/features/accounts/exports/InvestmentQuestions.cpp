/*
 * Words a failed call for display and defines the abstract store's constructor and destructor.
 */
#include "features/accounts/exports/InvestmentQuestions.h"

#include "backend/calls/BackendErrorText.h"

#include <QCoreApplication>

namespace fenlark::investments {

std::string InvestmentCallError::text(std::string_view fallback) const
{
    // Without a backend error `fallback` goes unused; the translation context must match the one
    // marked at kNotConfiguredText, or the lookup misses.
    return backendError ? backend::userFacingErrorMessage(*backendError, fallback)
                        : QCoreApplication::translate("InvestmentQuestions", kNotConfiguredText).toStdString();
}

InvestmentQuestions::InvestmentQuestions(QObject *parent)
    : QObject(parent)
{
}

InvestmentQuestions::~InvestmentQuestions() = default;

} // namespace fenlark::investments
