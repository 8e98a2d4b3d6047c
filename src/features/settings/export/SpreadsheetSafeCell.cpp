/*
 * Decides from the first telling character whether a text gets an apostrophe in front.
 */
#include "features/settings/export/SpreadsheetSafeCell.h"

namespace fenlark::settings {

QString spreadsheetSafeCell(const QString &text)
{
    if (text.isEmpty())
        return text;
    const QChar first = text.front();
    // Tested before the loop, which would skip these three as white space: a tab before plain text
    // is guarded too, while a space before "=1" is left to the loop.
    if (first == u'\t' || first == u'\r' || first == u'\n')
        return QLatin1Char('\'') + text;
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        switch (c.unicode()) {
        case u'=':
        case u'+':
        case u'-':
        case u'@':
        case 0xFF1D: // full-width =
        case 0xFF0B: // full-width +
        case 0xFF0D: // full-width -
        case 0xFF20: // full-width @
            return QLatin1Char('\'') + text;
        default:
            return text;
        }
    }
    return text;
}

} // namespace fenlark::settings
