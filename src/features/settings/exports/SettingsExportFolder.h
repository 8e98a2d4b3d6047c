#pragma once

#include <QString>

namespace fenlark::settings {

// The private folder where files the app writes for the user to take away (exports, sample
// files) wait until the user saves or shares them: in the app's local data, never in the shared
// temporary folder.
QString settingsExportFolder();

// Makes `path` a folder only this user can enter; a symbolic link in its place is refused.
bool ensurePrivateFolder(const QString &path);

} // namespace fenlark::settings
