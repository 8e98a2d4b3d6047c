#pragma once

#include <QByteArray>
#include <QString>

namespace fenlark::support {

// Replaces `path` with `bytes` at once (the old content stays on failure), the file readable by
// its owner only, in a folder made owner-only.
bool writePrivateFile(const QString &path, const QByteArray &bytes);

// Copies `source` over `destination` at once; on failure the old file at `destination` stays.
bool replaceFileWith(const QString &destination, const QString &source);

} // namespace fenlark::support
