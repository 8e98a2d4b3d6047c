#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace fenlark::ui {

// A translated sentence whose figures a view draws apart from its words (in their own font or
// colour, or counting up): the sentence is cut where its %1, %2, … stand, so that a translation
// may put each figure where its language wants it and the view still draws it apart.
namespace FigureSentence {

// Words, or the place of figure `figure` (1 for %1); words are never empty.
struct Piece
{
    QString words;
    int figure = 0;

    bool operator==(const Piece &) const = default;
};

// The sentence's pieces in reading order.
std::vector<Piece> pieces(const QString &sentence);

// The words before figure 1 and after it, the other figures (`others[0]` for %2, …) put in
// their places; a sentence without %1 is all before.
struct Around
{
    QString before;
    QString after;

    bool operator==(const Around &) const = default;
};
Around around(const QString &sentence, const QStringList &others = {});

} // namespace FigureSentence

} // namespace fenlark::ui
