#pragma once

#include "navigation/RailStatus.h"

#include <QString>
#include <QUrl>

#include <optional>

// What the sidebar says about its rows and the signed-in person, decided here so the views only
// lay it out.
namespace fenlark::shell::sidebar {

// The row's tooltip: collapsed, the name with the status; expanded, only a label that adds to
// the shown text. Empty for no tooltip.
QString rowHelp(const QString &name, const std::optional<navigation::RailStatus> &status, bool collapsed);
QString rowAccessibilityLabel(const QString &name, const std::optional<navigation::RailStatus> &status);
// Collapsed rows mark only what needs attention: a flag, or a negative or warning tone.
bool showsCollapsedDot(const std::optional<navigation::RailStatus> &status, bool collapsed);

// The account button's name: the user's first and last name, else the profile's name, else
// "User". Only spaces and tabs are trimmed.
QString accountDisplayName(const std::optional<QString> &firstName, const std::optional<QString> &lastName,
                           const std::optional<QString> &profileName);
// The first letters of the first two words, upper-cased ("AL" for Ada Lovelace).
QString accountInitials(const QString &displayName);
// The account button's picture: the first of the profile's picture, the profile's image and the
// user's image that is not blank once spaces and tabs are trimmed. When that one is not a valid
// address there is no picture; later candidates are not tried.
std::optional<QUrl> accountAvatarUrl(const std::optional<QString> &profilePictureUrl,
                                     const std::optional<QString> &profileImageUrl,
                                     const std::optional<QString> &userImageUrl);

} // namespace fenlark::shell::sidebar
