/*
 * Moves two indexes inward from the ends of the text past blanks, then copies what lies between
 * them.
 */
#include "ui/text/SpacesAndTabs.h"

namespace fenlark::ui::text {

QString trimmedSpacesAndTabs(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (begin < end && blank(text.at(begin)))
        ++begin;
    // For an all-blank text `begin` has already reached `end`, so nothing is left to do here and
    // the result is empty.
    while (end > begin && blank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace fenlark::ui::text
