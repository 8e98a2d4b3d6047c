/*
 * Checks how a sentence with numbered places is split, so that a translation may put its figures
 * in any order. pieces() cuts at each place, while around() leaves the first figure out and
 * returns the words on its two sides, with the other figures already filled in.
 */
#include "ui/FigureSentence.h"

#include <gtest/gtest.h>

namespace fenlark::ui {
namespace {

using FigureSentence::Around;
using FigureSentence::Piece;

TEST(FigureSentence, CutsASentenceAtItsFigures)
{
    const struct
    {
        const char *sentence;
        // Words carry the number 0; a place carries its own number and no text. "%1% on track"
        // gives {"", 1} and {"% on track", 0}.
        std::vector<Piece> pieces;
    } cases[] = {
        {"Net %1", {{"Net ", 0}, {"", 1}}},
        {"%1 left", {{"", 1}, {" left", 0}}},
        {"%1 vs %2 in %3", {{"", 1}, {" vs ", 0}, {"", 2}, {" in ", 0}, {"", 3}}},
        {"%2 : %1", {{"", 2}, {" : ", 0}, {"", 1}}},
        {"%1% on track", {{"", 1}, {"% on track", 0}}},
        {"no figure", {{"no figure", 0}}},
        {"100% and %10", {{"100% and %10", 0}}},
        {"ends with %", {{"ends with %", 0}}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FigureSentence::pieces(QString::fromUtf8(c.sentence)), c.pieces) << c.sentence;
}

TEST(FigureSentence, TheWordsAroundTheFirstFigureTakeTheOthersInTheirPlaces)
{
    const struct
    {
        const char *sentence;
        // The first entry fills %2, since %1 is the gap itself. A place without an entry vanishes:
        // "%1 and %2, missing" leaves " and , missing".
        QStringList others;
        Around around;
    } cases[] = {
        {"Next milestone %1 · %2 seals first at this pace", {"Rainy day"}, {"Next milestone ", " · Rainy day seals first at this pace"}},
        {"%2 zuerst, %1 als Nächstes", {"Urlaub"}, {"Urlaub zuerst, ", " als Nächstes"}},
        {"%1 over", {}, {"", " over"}},
        {"In %1", {}, {"In ", ""}},
        {"No figure here", {}, {"No figure here", ""}},
        {"%1 and %2, missing", {}, {"", " and , missing"}},
        // A name that looks like a place stays the name: it is put in, never read again.
        {"%1 · %2", {"50%1 off"}, {"", " · 50%1 off"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FigureSentence::around(QString::fromUtf8(c.sentence), c.others), c.around) << c.sentence;
}

} // namespace
} // namespace fenlark::ui
