#pragma once

#include <QString>

namespace fenlark::ui {

// The formula guard of exported text cells, called on a cell's raw text before CSV quoting. A
// text whose first code point is a tab, a carriage return or a line feed, or whose first
// non-blank character (a whole grapheme cluster) is "=", "+", "-", "@" or one of their
// full-width forms, gets an apostrophe in front of the whole text, so that a spreadsheet shows
// it as text. Blank: a cluster whose first code point is White_Space or a line break. Any other
// text, an empty or blank one included, is returned unchanged. Pure; any thread.
QString spreadsheetSafeCell(const QString &text);

} // namespace fenlark::ui
