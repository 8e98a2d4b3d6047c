/*
 * Cuts a translated sentence at its %1 to %9 marks in one left-to-right scan, then joins the
 * pieces again as the text on either side of the first %1. around() works on the output of
 * pieces(), so both agree on what counts as a mark.
 */
#include "ui/FigureSentence.h"

#include <utility>

namespace fenlark::ui::FigureSentence {

std::vector<Piece> pieces(const QString &sentence)
{
    std::vector<Piece> out;
    QString words;
    for (qsizetype i = 0; i < sentence.size(); ++i) {
        // %1 … %9; a digit after them makes it no place of ours (%10 is not used).
        const bool place = sentence[i] == u'%' && i + 1 < sentence.size() && sentence[i + 1] >= u'1' && sentence[i + 1] <= u'9'
            && !(i + 2 < sentence.size() && sentence[i + 2].isDigit());
        if (!place) {
            words += sentence[i];
            continue;
        }
        // exchange() empties the buffer as it hands the words over, so the next run starts fresh
        // and "%1%2" puts no empty piece between its figures.
        if (!words.isEmpty())
            out.push_back({std::exchange(words, QString()), 0});
        out.push_back({QString(), sentence[i + 1].unicode() - u'0'});
        ++i;
    }
    if (!words.isEmpty())
        out.push_back({words, 0});
    return out;
}

Around around(const QString &sentence, const QStringList &others)
{
    Around parts;
    bool seenFirst = false;
    for (const Piece &piece : pieces(sentence)) {
        // Only the first %1 splits the sentence; a repeated one falls through with `other` at -1
        // and adds nothing.
        if (piece.figure == 1 && !seenFirst) {
            seenFirst = true;
            continue;
        }
        // %2 reads others[0]; a mark past the end of the list becomes empty text.
        const qsizetype other = piece.figure - 2;
        const QString text = piece.figure == 0 ? piece.words : other >= 0 && other < others.size() ? others[other] : QString();
        (seenFirst ? parts.after : parts.before) += text;
    }
    return parts;
}

} // namespace fenlark::ui::FigureSentence
