/*
 * Builds the details card from the form's current texts in one pass, deriving the flags the view
 * needs so that it has no rules of its own.
 */
#include "features/accounts/rules/AccountDetailsCard.h"

#include "features/accounts/rules/AccountVisibility.h"
#include "features/accounts/rules/AccountsText.h"
#include "ui/kit/InstitutionBrand.h"

namespace fenlark::accounts {

AccountDetailsCard AccountDetailsCard::typed(const QString &issuer, const QString &last4, const QString &visibility)
{
    // Null when no preset matches; the logo name then stays empty and the issuer field appears, so
    // the two always change together.
    const ui::kit::InstitutionPreset *preset = ui::kit::institutions::preset(issuer, true);
    AccountDetailsCard card;
    card.issuer = issuer;
    card.institutionText = issuer.isEmpty() ? AccountsTr::tr("Choose institution") : issuer;
    card.institutionChosen = !issuer.isEmpty();
    card.institutionLogoName = preset ? preset->name : QString();
    card.showsIssuerField = preset == nullptr;
    card.last4 = last4;
    card.visibility = visibility;
    card.isPrivate = isPrivateVisibility(visibility);
    return card;
}

} // namespace fenlark::accounts
