#include "navigation/LinkText.h"

#include <QTextBoundaryFinder>

namespace fenlark::navigation {

QString firstCharacters(const QString &text, int count)
{
    if (count <= 0)
        return {};
    // A grapheme never has fewer code units than one, so short texts need no walk.
    if (text.size() <= count)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    while (finder.toNextBoundary() != -1) {
        if (++seen == count)
            return text.left(finder.position());
    }
    return text;
}

QString trimmedText(const QString &text)
{
    return text.trimmed();
}

} // namespace fenlark::navigation
