/*
 * Turns the errors of bank-link calls into sentences to show.
 */
#include "features/bankconnections/exports/PlaidStoreError.h"

namespace fenlark::bankconnections {

std::string PlaidStoreError::description() const
{
    switch (kind) {
    case Kind::DuplicateInstitution:
        return institutionName + " is already connected.";
    case Kind::NotConfigured:
        return "Bank connections aren't ready yet. Please try again in a moment.";
    }
    // Only a kind not handled above gets here.
    return {};
}

std::string describe(const PlaidCallError &error)
{
    // Every alternative of the variant needs a description(), or this doesn't compile.
    return std::visit([](const auto &e) { return e.description(); }, error);
}

} // namespace fenlark::bankconnections
