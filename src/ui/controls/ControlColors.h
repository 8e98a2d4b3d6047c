#pragma once

#include "ui/ThemeColorSet.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// The desktop controls' colours (Theme.control in QML): the web-styled buttons, switches and
// text field, the destructive menu row, the switch knob and the marks drawn on colour swatches.
class ControlColors : public ThemeColorSet
{
    Q_OBJECT
    QML_ANONYMOUS
    FENLARK_THEME_COLOR(primary, ControlPrimary)
    FENLARK_THEME_COLOR(primaryForeground, ControlPrimaryForeground)
    FENLARK_THEME_COLOR(outlineFill, ControlOutlineFill)
    FENLARK_THEME_COLOR(outlineHoverFill, ControlOutlineHoverFill)
    FENLARK_THEME_COLOR(ghostHoverFill, ControlGhostHoverFill)
    FENLARK_THEME_COLOR(inputFill, ControlInputFill)
    FENLARK_THEME_COLOR(switchOn, ControlSwitchOn)
    FENLARK_THEME_COLOR(switchOff, ControlSwitchOff)
    FENLARK_THEME_COLOR(destructiveRow, ControlDestructiveRow)
    FENLARK_THEME_COLOR(switchKnob, ControlSwitchKnob)
    FENLARK_THEME_COLOR(switchKnobBorder, ControlSwitchKnobBorder)
    FENLARK_THEME_COLOR(swatchMark, ControlSwatchMark)
    FENLARK_THEME_COLOR(swatchInnerBorder, ControlSwatchInnerBorder)

public:
    explicit ControlColors(const Theme &theme)
        : ThemeColorSet(theme)
    {
    }
};

} // namespace fenlark::ui
