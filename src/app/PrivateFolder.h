#pragma once

#include <QString>

namespace fenlark::app {

// Makes `path` a folder only its owner can enter (0700): created so when missing, narrowed when
// it exists. False when it cannot be made so.
bool ensurePrivateFolder(const QString &path);

} // namespace fenlark::app
