#include "ui/controls/AmountFieldLogic.h"
#include "ui/controls/EmojiCaptureLogic.h"

#include <gtest/gtest.h>

namespace fenlark::ui {
namespace {

TEST(EmojiCapture, TheLastCharacterIsTakenWholeUnlessItIsBlankOrAControl)
{
    const struct
    {
        const char *text;
        const char *taken; // none: refused
    } cases[] = {
        {"🐶", "🐶"},
        {"abc🐶", "🐶"},                                  // several at once: the last
        {"🐶x", "x"},                                     // no test that it is an emoji
        {"👨‍👩‍👧‍👦", "👨‍👩‍👧‍👦"},                                  // joined family stays whole
        {"🇫🇷", "🇫🇷"},                                      // flag: two regional indicators
        {"👍🏽", "👍🏽"},                                      // skin tone modifier
        {"\u2708\uFE0F", "\u2708\uFE0F"},                 // presentation selector
        {"🐶 ", nullptr},                                 // ends in a space
        {" ", nullptr},
        {"\n", nullptr},
        {"", nullptr},
        {"a\u0007", nullptr},                             // bell
        {"\u001B", nullptr},                              // escape
        {"\u202E", nullptr},                              // right-to-left override
        {"x\u200B", nullptr},                             // zero-width space
    };
    for (const auto &c : cases) {
        const std::optional<QString> taken = EmojiCaptureLogic::lastGrapheme(QString::fromUtf8(c.text));
        ASSERT_EQ(taken.has_value(), c.taken != nullptr) << c.text;
        if (taken) {
            EXPECT_EQ(*taken, QString::fromUtf8(c.taken)) << c.text;
        }
    }
    // A lone surrogate half is no character; the capture gives an empty text for what it refuses.
    EXPECT_FALSE(EmojiCaptureLogic::lastGrapheme(QString(QChar(0xD83D))));
    EXPECT_EQ(EmojiCaptureLogic::capture(QStringLiteral(" ")), QString());
    // More than an icon may hold: a base with many combining marks.
    EXPECT_FALSE(EmojiCaptureLogic::lastGrapheme(QStringLiteral("a") + QString(20, QChar(0x0301))));
    for (const QString &emoji : EmojiCaptureLogic::gridEmoji())
        EXPECT_EQ(EmojiCaptureLogic::lastGrapheme(emoji), emoji) << "the grid offers only what can be taken";
}

TEST(AmountParser, ReadsFiniteAmountsOfAtMostTwoDecimals)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const struct
    {
        const QLocale &locale;
        const char *text;
        std::optional<double> amount;
    } cases[] = {
        {us, "5", 5},
        {us, "12.5", 12.5},
        {us, "12.50", 12.5},
        {us, "0.07", 0.07},
        {us, ".5", 0.5},
        {us, "12.", 12},
        {us, " 1,234.56 ", 1234.56},
        {us, "$1,234", 1234},
        {us, "$ 7", 7},
        {us, "1234567.89", 1234567.89},
        {de, "1.234,56", 1234.56},
        {de, "12,5", 12.5},
        {de, "12.5", std::nullopt}, // a German group of one digit
        {us, "12.345", std::nullopt},
        {us, "1,23", std::nullopt},
        {us, "1234,567", std::nullopt},
        {us, ",123", std::nullopt},
        {us, "-5", std::nullopt},
        {us, "+5", std::nullopt},
        {us, "1e3", std::nullopt},
        {us, "inf", std::nullopt},
        {us, "nan", std::nullopt},
        {us, "0x1p3", std::nullopt},
        {us, "", std::nullopt},
        {us, ".", std::nullopt},
        {us, "$", std::nullopt},
        {us, "5 5", std::nullopt},
        {us, "٥", std::nullopt}, // digits of other scripts are not read
        {us, "1234567890123", std::nullopt}, // thirteen whole digits
    };
    for (const auto &c : cases) {
        const std::optional<double> amount = AmountFieldLogic::parse(QString::fromUtf8(c.text), c.locale);
        ASSERT_EQ(amount.has_value(), c.amount.has_value()) << c.text;
        if (amount) {
            EXPECT_DOUBLE_EQ(*amount, *c.amount) << c.text;
        }
    }
    EXPECT_EQ(AmountFieldLogic::editingText(1234.5, us), QStringLiteral("1234.50"));
    EXPECT_EQ(AmountFieldLogic::editingText(std::nullopt, us), QString());
    EXPECT_EQ(AmountFieldLogic::editingText(0.0, us), QString()) << "a zero is typed over, not after";
    EXPECT_EQ(AmountFieldLogic::editingText(-0.0, us), QString());
}

} // namespace
} // namespace fenlark::ui
