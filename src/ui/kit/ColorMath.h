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

// A colour from hexadecimal digits read as `digits` says; anything else gives no colour.
std::optional<QColor> colorFromHex(QStringView text, HexDigits digits = HexDigits::Six);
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
