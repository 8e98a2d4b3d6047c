#pragma once

#include "features/inbox/rules/InboxLaneSelectors.h"

#include <QString>

#include <optional>

class QSettings;

namespace fenlark::inbox {

// The second-look items the user chose to keep as they are, per household, in the app's
// settings: oldest first, at most `kMostKept`. They survive restarts and sign-outs.
inline constexpr int kMostKept = 200;

// The household the memory is kept for: the active organization, else "default".
QString secondLookScope(const std::optional<QString> &organizationId);
// "fl.review.secondLook.kept:" and the scope.
QString secondLookKeptKey(const QString &scope);

// The kept ids of the scope; a missing or unreadable value reads as none.
IdSet secondLookKeptIds(const QSettings &settings, const QString &scope);
// Appends `id` unless kept already (it keeps its place), drops the oldest beyond the cap,
// writes the list back and returns the kept ids.
IdSet rememberSecondLookKept(QSettings &settings, const std::string &id, const QString &scope);

} // namespace fenlark::inbox
