/*
 * Checks how a typed bank name finds its preset: the name is reduced to a key of lower-case words,
 * and the key is compared with the table either as a whole or by whole words inside it. The
 * table's order matters, since the first preset that fits wins. The remembered lookup is held to
 * the same answers as the direct one.
 */
#include "ui/kit/InstitutionBrand.h"

#include <gtest/gtest.h>

namespace institutions = fenlark::ui::kit::institutions;

namespace {

// Turns a missing match into the text "none", so hits and misses can stand in one table.
QString idOf(const fenlark::ui::kit::InstitutionPreset *preset)
{
    return preset ? preset->id : QStringLiteral("none");
}

TEST(InstitutionBrandTest, PresetsInTableOrderWithOpaqueColours)
{
    const auto table = institutions::presets();
    // Ends the test on a wrong size, because the entries below are read by fixed index.
    ASSERT_EQ(table.size(), 13u);
    EXPECT_EQ(table.front().id, QStringLiteral("chase"));
    EXPECT_EQ(table.back().id, QStringLiteral("x-money"));
    // Aliases are stored in the key form, as "U.S. Bank" is reduced to "u s bank".
    EXPECT_EQ(table[7].aliases.front(), QStringLiteral("u s bank"));
    for (const auto &p : table) {
        EXPECT_EQ(p.color.alpha(), 255) << p.id.toStdString();
        EXPECT_FALSE(p.monogram.isEmpty()) << p.id.toStdString();
    }
    EXPECT_EQ(table[1].monogram, QStringLiteral("BA"));
    EXPECT_EQ(table[8].monogram, QStringLiteral("PNC"));
}

TEST(InstitutionBrandTest, NormalizedKey)
{
    // Punctuation and spaces of any length become one space, and none is left at the ends; "&"
    // becomes the word "and" even inside "AT&T", and accented letters stay.
    const struct
    {
        const char *name;
        const char *key;
    } rows[] = {
        {"J.P. Morgan Chase & Co.", "j p morgan chase and co"},
        {"U.S. Bank", "u s bank"},
        {"  CHASE.  ", "chase"},
        {" - -- ", ""},
        {"Ally-Bank", "ally bank"},
        {"Crédit Agricole", "crédit agricole"},
        {"AT&T", "at and t"},
        {"Bank\u00A0\u2014\u00A0One 2", "bank one 2"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(institutions::normalizedKey(QString::fromUtf8(r.name)), QString::fromUtf8(r.key)) << r.name;
}

TEST(InstitutionBrandTest, MatchingExactAndByWholeWords)
{
    const struct
    {
        const char *name;
        const char *exact; // with exactOnly
        const char *loose; // without
    } rows[] = {
        {"", "none", "none"},
        {" .,- ", "none", "none"},
        {"CHASE", "chase", "chase"},
        {" Chase. ", "chase", "chase"},
        {"J.P. Morgan Chase", "chase", "chase"},
        {"jpmorgan chase", "chase", "chase"},
        {"Marcus by Goldman Sachs", "goldman-sachs", "goldman-sachs"},
        {"US Bank", "us-bank", "us-bank"},
        {"u s bank", "us-bank", "us-bank"},
        {"Chase Sapphire Preferred", "none", "chase"},
        {"PNC Bank", "pnc", "pnc"},
        {"PNC Financial Services", "none", "none"}, // three letters never match inside a name
        {"Apple Card", "apple", "apple"},
        {"Apple Federal Credit Union", "none", "none"},
        {"Chase and Wells Fargo", "none", "chase"}, // table order
        {"Citibank N.A.", "none", "citi"},
        {"Citigroup", "none", "none"},
        {"Capital One 360", "none", "capital-one"},
    };
    for (const auto &r : rows) {
        const QString name = QString::fromUtf8(r.name);
        EXPECT_EQ(idOf(institutions::match(name, true)), QString::fromUtf8(r.exact)) << r.name;
        EXPECT_EQ(idOf(institutions::match(name, false)), QString::fromUtf8(r.loose)) << r.name;
        // The remembered answer is the same, asked twice, a miss included.
        for (int i = 0; i < 2; ++i) {
            // Both modes are asked for the same name in turn, so an answer remembered under the
            // name alone would fail on the rows where they differ.
            EXPECT_EQ(idOf(institutions::preset(name, true)), QString::fromUtf8(r.exact)) << r.name;
            EXPECT_EQ(idOf(institutions::preset(name, false)), QString::fromUtf8(r.loose)) << r.name;
        }
    }
}

} // namespace
