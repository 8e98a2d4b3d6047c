#pragma once

#include <QColor>

#include <optional>
#include <string_view>

namespace fenlark::transactions {

// The four colours of a category pill, with the label, fill and outline resolved for the light
// and the dark appearance (index 0 light, 1 dark).
struct PillColors
{
    QColor text[2];
    QColor fill[2];
    QColor border[2];
    QColor dot;

    bool operator==(const PillColors &other) const;

    // The colours of a category colour text (three or six hex digits): the label mixes the
    // colour into the ink by its luminance, fill and outline are the colour at 12.5 % and 25 %;
    // neutral colours when there is no colour. Cached per text for the process; absent and
    // empty share one entry. Main thread only.
    static const PillColors &forHex(std::optional<std::string_view> text);
};

// A tag's or a picked category's dot from its colour text (six hex digits); grey when it has
// none or it does not read as one.
QColor markColor(std::optional<std::string_view> text);

// The share, in percent, of a category colour in its pill's label: 20 for very dark or very
// light colours, 36 for light ones, 48 for the rest.
int pillTextMixPercent(const QColor &color);

} // namespace fenlark::transactions
