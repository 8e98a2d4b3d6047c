/*
 * Checks the pure display rules behind the inbox controls, which turn plain values into a mark, a
 * spoken value, a tooltip or a colour. They are static functions without shared state, so each
 * test calls them directly, in no particular order and without a window.
 */
#include "features/inbox/kit/InboxKitRules.h"

#include <gtest/gtest.h>

#include <QColor>

namespace fenlark::inbox {
namespace {

using Mark = InboxKitRules::CheckboxMark;

// Both flags may be set at once; on then wins over mixed, for the mark and for the value text
// alike.
TEST(InboxKitRules, TheCheckboxMarkAndValueFavourOnOverMixed)
{
    const struct
    {
        bool isOn;
        bool isMixed;
        Mark mark;
        const char *value;
    } cases[] = {
        {true, true, Mark::Check, "Checked"},
        {true, false, Mark::Check, "Checked"},
        {false, true, Mark::Bar, "Mixed"},
        {false, false, Mark::None, "Unchecked"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(InboxKitRules::checkboxMark(c.isOn, c.isMixed), c.mark) << c.value;
        EXPECT_EQ(InboxKitRules::checkboxValue(c.isOn, c.isMixed), QLatin1String(c.value));
    }
}

TEST(InboxKitRules, TheIconButtonsTooltipFallsBackToItsLabel)
{
    // An empty tooltip counts as none given.
    EXPECT_EQ(InboxKitRules::iconButtonTooltip({}, QStringLiteral("Edit")), u"Edit");
    EXPECT_EQ(InboxKitRules::iconButtonTooltip(QStringLiteral("Edit the set-aside"), QStringLiteral("Edit")), u"Edit the set-aside");
}

TEST(InboxKitRules, TheGlyphReadsThreeOrSixHexDigitsElseTakesTheFallback)
{
    // The fallback differs from each parsed colour in the table, so a wrongly refused text cannot
    // pass unnoticed. Three digits are doubled, so f0a gives FF00AA; spaces around the text and
    // one leading # are allowed, while five or eight digits are not.
    const QColor muted(0x5B6B82);
    const struct
    {
        const char *text;
        QColor colour;
    } cases[] = {
        {"#2563EB", QColor(0x2563EB)},
        {"2563eb", QColor(0x2563EB)},
        {" #f0a\n", QColor(0xFF00AA)},
        {"", muted},
        {"#12345", muted},
        {"##2563EB", muted},
        {"zz63EB", muted},
        {"#2563EB00", muted},
    };
    for (const auto &c : cases)
        EXPECT_EQ(InboxKitRules::glyphColor(QString::fromUtf8(c.text), muted), c.colour) << c.text;
    EXPECT_TRUE(InboxKitRules::glyphShowsEmoji(QStringLiteral("🛒")));
    EXPECT_FALSE(InboxKitRules::glyphShowsEmoji({}));
}

} // namespace
} // namespace fenlark::inbox
