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
    Q_PROPERTY(QColor primary READ primary NOTIFY changed FINAL)
    Q_PROPERTY(QColor primaryForeground READ primaryForeground NOTIFY changed FINAL)
    Q_PROPERTY(QColor outlineFill READ outlineFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor outlineHoverFill READ outlineHoverFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor ghostHoverFill READ ghostHoverFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor inputFill READ inputFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor switchOn READ switchOn NOTIFY changed FINAL)
    Q_PROPERTY(QColor switchOff READ switchOff NOTIFY changed FINAL)
    Q_PROPERTY(QColor destructiveRow READ destructiveRow NOTIFY changed FINAL)
    Q_PROPERTY(QColor switchKnob READ switchKnob NOTIFY changed FINAL)
    Q_PROPERTY(QColor switchKnobBorder READ switchKnobBorder NOTIFY changed FINAL)
    Q_PROPERTY(QColor swatchMark READ swatchMark NOTIFY changed FINAL)
    Q_PROPERTY(QColor swatchInnerBorder READ swatchInnerBorder NOTIFY changed FINAL)

public:
    explicit ControlColors(const Theme &theme)
        : ThemeColorSet(theme)
    {
    }

    QColor primary() const { return color(kit::ColorToken::ControlPrimary); }
    QColor primaryForeground() const { return color(kit::ColorToken::ControlPrimaryForeground); }
    QColor outlineFill() const { return color(kit::ColorToken::ControlOutlineFill); }
    QColor outlineHoverFill() const { return color(kit::ColorToken::ControlOutlineHoverFill); }
    QColor ghostHoverFill() const { return color(kit::ColorToken::ControlGhostHoverFill); }
    QColor inputFill() const { return color(kit::ColorToken::ControlInputFill); }
    QColor switchOn() const { return color(kit::ColorToken::ControlSwitchOn); }
    QColor switchOff() const { return color(kit::ColorToken::ControlSwitchOff); }
    QColor destructiveRow() const { return color(kit::ColorToken::ControlDestructiveRow); }
    QColor switchKnob() const { return color(kit::ColorToken::ControlSwitchKnob); }
    QColor switchKnobBorder() const { return color(kit::ColorToken::ControlSwitchKnobBorder); }
    QColor swatchMark() const { return color(kit::ColorToken::ControlSwatchMark); }
    QColor swatchInnerBorder() const { return color(kit::ColorToken::ControlSwatchInnerBorder); }
};

} // namespace fenlark::ui
