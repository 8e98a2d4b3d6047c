#pragma once

#include <QString>

namespace fenlark::navigation {

// Small text rules of link parameters. Limits count user-perceived characters (grapheme
// clusters), so a cut never splits an emoji or a letter from its accent.
QString firstCharacters(const QString &text, int count);
// Trims whitespace and line breaks from both ends.
QString trimmedText(const QString &text);

} // namespace fenlark::navigation
