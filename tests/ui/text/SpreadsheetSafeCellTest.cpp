// The formula guard of exported cells: which first characters it guards, by whole characters
// after the blanks.
#include "ui/text/SpreadsheetSafeCell.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::ui {
namespace {

// The guard is one apostrophe put before the whole text, with the blanks kept: "  +1" becomes "'
// +1". Unguarded text must come back unchanged.
TEST(SpreadsheetSafeCellTest, GuardsFormulaStartsAfterBlanksOnly)
{
    struct Case
    {
        const char *why;
        QString in;
        bool guarded;
    };
    // A tab, carriage return or line feed is guarded when it is the very first character, even
    // before a harmless letter. After a space, a tab alone is no reason to guard, so " \tA" stays
    // as it is. A combining mark belongs to the character before it: "=" with an accent is no
    // longer an equals sign, while a space with an accent is skipped and the "=" behind it is
    // found.
    const std::vector<Case> cases = {
        {"empty", u""_s, false},
        {"blanks only", u" \u00A0\u3000\u2028"_s, false},
        {"equals", u"=SUM(A1)"_s, true},
        {"a negative amount as text", u"-5 coffee"_s, true},
        {"at sign", u"@home"_s, true},
        {"plus after two spaces", u"  +1"_s, true},
        {"tab first, whatever follows", u"\tplain"_s, true},
        {"carriage return first", u"\rx"_s, true},
        {"line feed first", u"\nx"_s, true},
        {"a space, a tab, then a letter", u" \tA"_s, false},
        {"no-break space before at", u"\u00A0@x"_s, true},
        {"ideographic space before at", u"\u3000@x"_s, true},
        {"line separator before minus", u"\u2028-1"_s, true},
        {"full-width equals", u"\uFF1D1"_s, true},
        {"full-width plus, minus, at", u"\uFF0B\uFF0D\uFF20"_s, true},
        {"equals with a combining mark is another character", u"=\u0301x"_s, false},
        {"a blank with a combining mark is still blank", u" \u0301=x"_s, true},
        {"zero-width space is not blank", u"\u200B=x"_s, false},
        {"already an apostrophe", u"'=x"_s, false},
        {"a sign after the first letter", u"a=b-c"_s, false},
        {"an emoji first", u"\U0001F600=x"_s, false},
        {"plain", u"Coffee"_s, false},
    };
    for (const auto &c : cases) {
        // Guarded and unguarded rows share one comparison, so a doubled apostrophe or trimmed
        // blanks would fail too.
        const QString expected = c.guarded ? u"'"_s + c.in : c.in;
        EXPECT_EQ(spreadsheetSafeCell(c.in), expected) << c.why;
    }
}

} // namespace
} // namespace fenlark::ui
