/*
 * Checks the text and colour rules behind the colour picker. parseHex decides which text counts as
 * a colour, and the other tests show what follows from that: which preset is selected, when a
 * value is custom, and which colour the panel opens on. Text that does not read is not an error;
 * it is custom, and the panel falls back to an accent colour.
 */
#include "ui/controls/SettingsColorPickerLogic.h"

#include "support/NamedCase.h"

#include <gtest/gtest.h>

using fenlark::testing::CaseName;
using fenlark::testing::NamedCase;
using fenlark::ui::SettingsColorPickerLogic;

namespace {

struct ParseCase : NamedCase
{
    const char *text;
    const char *colour; // nullptr: does not read
};

class ParseHex : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseHex, ReadsExactlySixHexDigitsAfterTrimmingHashesAndSpaces)
{
    const ParseCase &c = GetParam();
    const std::optional<QColor> colour = SettingsColorPickerLogic::parseHex(QString::fromUtf8(c.text));
    if (!c.colour) {
        // The streamed message is evaluated just when the expectation fails, that is when there is
        // a value to dereference.
        EXPECT_FALSE(colour.has_value()) << colour->name().toStdString();
        return;
    }
    // An assertion, not an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(colour.has_value());
    // HexArgb puts the alpha first, so the leading ff in the table also checks that the colour is
    // opaque.
    EXPECT_EQ(colour->name(QColor::HexArgb), QString::fromLatin1(c.colour));
}

// Hashes and spaces go from both ends, then exactly six hex digits must remain. "+12345" has the
// right length and would pass a plain number conversion, yet the sign is refused. The three- and
// eight-digit forms, which QColor itself can read, are refused too.
INSTANTIATE_TEST_SUITE_P(Cases, ParseHex,
                         ::testing::Values(ParseCase{"upper", "#3B82F6", "#ff3b82f6"},
                                           ParseCase{"lowerWithoutHash", "3b82f6", "#ff3b82f6"},
                                           ParseCase{"spacesAndHashesAtTheEnds", "  ##a16207# ", "#ffa16207"},
                                           ParseCase{"spaceBetweenDigits", "#3B8 2F6", nullptr},
                                           ParseCase{"threeDigits", "#FFF", nullptr},
                                           ParseCase{"eightDigits", "#FF3B82F6", nullptr},
                                           ParseCase{"notHex", "#GGGGGG", nullptr},
                                           ParseCase{"signIsNotADigit", "+12345", nullptr},
                                           ParseCase{"tabIsNotTrimmed", "\t#3B82F6", nullptr},
                                           ParseCase{"empty", "", nullptr}),
                         CaseName{});

TEST(HexText, ThePickerWritesTheStoredDigitsAfterAHash)
{
    // Each channel takes two digits, so 1, 2, 3 keeps its leading zeros.
    EXPECT_EQ(SettingsColorPickerLogic::valueForColor(QColor(1, 2, 3)), QStringLiteral("#010203"));
}

TEST(ColourPickerSelection, PresetsMatchIgnoringCaseAndEverythingElseIsCustom)
{
    EXPECT_TRUE(SettingsColorPickerLogic::isPresetSelected(QStringLiteral("#ef4444"), QStringLiteral("#EF4444")));
    EXPECT_FALSE(SettingsColorPickerLogic::isCustom(QStringLiteral("#ef4444")));
    EXPECT_TRUE(SettingsColorPickerLogic::isCustom(QStringLiteral("#123456")));
    // Text that does not read and the empty text are custom too.
    EXPECT_TRUE(SettingsColorPickerLogic::isCustom(QStringLiteral("#EF 4444")));
    EXPECT_TRUE(SettingsColorPickerLogic::isCustom(QString()));
}

TEST(ColourPickerSelection, ThePanelOpensOnTheValueOrElseTheAccent)
{
    EXPECT_EQ(SettingsColorPickerLogic::panelColor(QStringLiteral(" #123456"), false), QColor(0x12, 0x34, 0x56));
    // Unreadable text gives the accent, and the second argument picks which of its two shades.
    EXPECT_EQ(SettingsColorPickerLogic::panelColor(QStringLiteral("nope"), false), QColor(0x04, 0x77, 0xD9));
    EXPECT_EQ(SettingsColorPickerLogic::panelColor(QStringLiteral("nope"), true), QColor(0x4A, 0x98, 0xE0));
}

TEST(ColourPickerSelection, EveryPresetReadsAndTheRainbowClosesOnItsFirstColour)
{
    const auto &presets = SettingsColorPickerLogic::presetTable();
    // Comparing with a std::string compares characters; two character pointers would compare
    // addresses.
    EXPECT_EQ(presets.front().value, std::string("#EF4444"));
    for (const auto &preset : presets)
        EXPECT_TRUE(SettingsColorPickerLogic::parseHex(QString::fromLatin1(preset.value))) << preset.name;
    const QList<QColor> rainbow = SettingsColorPickerLogic::rainbow();
    // Stops the test before front() and back() if the list is empty. Equal ends mean the eight
    // entries hold at most seven different colours.
    ASSERT_EQ(rainbow.size(), 8);
    EXPECT_EQ(rainbow.front(), rainbow.back());
}

} // namespace
