#pragma once

#include <QUrl>
#include <QUuid>

namespace fenlark::settings {

// The last file an export wrote; a new id per export, even when the same file was replaced.
struct SettingsExportedFile
{
    QUuid id;
    QUrl url;

    bool operator==(const SettingsExportedFile &) const = default;
};

} // namespace fenlark::settings
