#pragma once

#include "ui/ThemeColorSet.h"
#include "ui/controls/ColorToken.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// The desktop controls' fixed colours, the same in light and dark: the destructive menu row,
// the switch knob and the marks drawn on colour swatches. Exposed to QML as the singleton
// Fenlark.Ui/ControlColors, registered by the composition root.
class ControlColors : public ThemeColorSet
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor destructiveRow READ destructiveRow NOTIFY changed FINAL)
    Q_PROPERTY(QColor switchKnob READ switchKnob NOTIFY changed FINAL)
    Q_PROPERTY(QColor switchKnobBorder READ switchKnobBorder NOTIFY changed FINAL)
    Q_PROPERTY(QColor swatchMark READ swatchMark NOTIFY changed FINAL)
    Q_PROPERTY(QColor swatchInnerBorder READ swatchInnerBorder NOTIFY changed FINAL)

public:
    enum class Token {
        DestructiveRow,
        SwitchKnob,
        SwitchKnobBorder,
        SwatchMark,
        SwatchInnerBorder,
        Count
    };

    static ColorToken token(Token token);

    explicit ControlColors(const Theme &theme, QObject *parent = nullptr)
        : ThemeColorSet(theme, Follows::Appearance, parent)
    {
    }

    QColor destructiveRow() const { return resolve(Token::DestructiveRow); }
    QColor switchKnob() const { return resolve(Token::SwitchKnob); }
    QColor switchKnobBorder() const { return resolve(Token::SwitchKnobBorder); }
    QColor swatchMark() const { return resolve(Token::SwatchMark); }
    QColor swatchInnerBorder() const { return resolve(Token::SwatchInnerBorder); }

private:
    QColor resolve(Token which) const { return token(which).resolve(dark()); }
};

} // namespace fenlark::ui
