/*
 * Decides whether a cell needs the apostrophe from its first code point, then from its first
 * non-blank grapheme cluster. The walk goes cluster by cluster and ends at the first one that
 * isn't blank, so a "=" later in the text plays no part.
 */
#include "ui/text/SpreadsheetSafeCell.h"

#include <QTextBoundaryFinder>

namespace fenlark::ui {

namespace {

char32_t codePointAt(const QString &text, qsizetype i)
{
    const QChar c = text.at(i);
    // An unpaired surrogate comes back as its own value, which is neither blank nor a starter.
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    return c.unicode();
}

// Unicode's White_Space property; the line breaks U+000A–U+000D, U+0085, U+2028 and U+2029 are
// among them.
bool isBlank(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A)
        || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool isFormulaStarter(char16_t c)
{
    switch (c) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\uFF1D':
    case u'\uFF0B':
    case u'\uFF0D':
    case u'\uFF20':
        return true;
    default:
        return false;
    }
}

QString guarded(const QString &text) { return QLatin1Char('\'') + text; }

} // namespace

QString spreadsheetSafeCell(const QString &text)
{
    if (text.isEmpty())
        return text;
    // Checked before the walk, because `isBlank` counts these three as blank and the walk would
    // skip them.
    const char32_t first = codePointAt(text, 0);
    if (first == U'\t' || first == U'\r' || first == U'\n')
        return guarded(text);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = clusters.toNextBoundary();
        // The finder gives -1 when it has no further boundary; taking the rest of the text keeps
        // `start` moving forward.
        if (end <= start)
            end = text.size();
        if (!isBlank(codePointAt(text, start))) {
            // Whole characters: a starter with a combining mark after it is another character.
            const bool starter = end - start == 1 && isFormulaStarter(text.at(start).unicode());
            // The apostrophe goes before any leading blanks too: "  =1" becomes "'  =1".
            return starter ? guarded(text) : text;
        }
        start = end;
    }
    return text;
}

} // namespace fenlark::ui
