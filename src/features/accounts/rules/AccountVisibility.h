#pragma once

#include <QVariantList>

namespace fenlark::accounts {

// The choices of an account's visibility, as the forms' picker draws them:
// [{value, title, detail, icon}]; "shared" and "private" are what the backend stores.
QVariantList accountVisibilityOptions();
// Whether a stored visibility keeps the account to its owner.
bool isPrivateVisibility(const QString &visibility);

} // namespace fenlark::accounts
