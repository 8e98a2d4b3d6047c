#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

#include <optional>

namespace fenlark::ui::kit {

// How many digits a hex colour text may have.
enum class HexDigits {
    // Exactly six once white space, line breaks and '#' are trimmed from both ends ("#0477D9",
    // " 0477d9\n"): the colour pickers' reading.
    Six,
    // Three or six after white space and line breaks are trimmed and one leading '#' dropped;
    // three digits are doubled ("#abc" is "aabbcc"): how a category's colour is drawn.
    ThreeOrSix,
};

// How a hex colour text is read. The readers differ on purpose: each matches what the texts it
// reads were written by, so they are named below rather than chosen field by field at call sites.
struct HexColorOptions
{
    enum class Hashes {
        AtBothEnds, // any number of '#' at either end
        OneLeading, // at most one, in front
    };
    enum class Blanks {
        Kept,       // nothing but hashes is trimmed
        Spaces,     // plain spaces only
        WhiteSpace, // any white space and line breaks
    };
    // What is trimmed around the text besides the hashes.
    Blanks blanks = Blanks::WhiteSpace;
    Hashes hashes = Hashes::AtBothEnds;
    // Three digits stand for six, each doubled.
    bool acceptsThreeDigits = false;
    // The six characters are read as an integer that may carry a sign: '+' in place of the first
    // digit ("+1A2B3" is 01A2B3), or '-' before digits that are all zero (black).
    bool acceptsSign = false;
    // With a sign, '-' may stand before any digits: the colour is the low 24 bits of the negative
    // number's two's complement ("-00001" is FFFFFF).
    bool negativeWraps = false;

    // The colour pickers' reading (HexDigits::Six).
    static constexpr HexColorOptions picker() { return {}; }
    // The settings colour field: only spaces and '#' around six digits.
    static constexpr HexColorOptions settingsField() { return {Blanks::Spaces, Hashes::AtBothEnds, false, false}; }
    // How a category's colour is drawn (HexDigits::ThreeOrSix).
    static constexpr HexColorOptions category() { return {Blanks::WhiteSpace, Hashes::OneLeading, true, true, true}; }
    // A brand colour from the backend's institution branding: nothing but '#' is trimmed.
    static constexpr HexColorOptions brand() { return {Blanks::Kept, Hashes::AtBothEnds, false, true}; }
};

// A colour from hexadecimal digits read as `digits` or `options` say; anything else gives no colour.
std::optional<QColor> colorFromHex(QStringView text, HexDigits digits = HexDigits::Six);
std::optional<QColor> colorFromHex(QStringView text, const HexColorOptions &options);
// The colour as six upper-case hexadecimal digits without "#", the form stored colours take:
// opacity dropped, sRGB components rounded half away from zero and clamped; an invalid colour
// is written as black.
QString hexFromColor(const QColor &color);

// `first` moved by `fraction` (clamped to 0...1) towards `second`, per sRGB component and opacity.
// When either is not a valid colour the result is `second`.
QColor blend(const QColor &first, const QColor &second, qreal fraction);

// The colour with its opacity multiplied by `factor`.
QColor withOpacity(const QColor &color, qreal factor);

} // namespace fenlark::ui::kit
