#pragma once

#include <QString>

namespace fenlark::settings {

// The formula guard of exported text cells: a text that starts with a tab, a carriage return or
// a line feed, or whose first character that is not white space or a line break is "=", "+",
// "-", "@" or one of their full-width forms, gets an apostrophe in front, so that a spreadsheet
// shows it as text. Any other text, an empty or blank one included, is returned unchanged.
QString spreadsheetSafeCell(const QString &text);

} // namespace fenlark::settings
