#pragma once

#include "ui/ThemeColorSet.h"
#include "ui/kit/ColorToken.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui::kit {

// The brand colours (Theme.brand in QML), resolved for the theme's scheme.
class BrandColors : public ThemeColorSet
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor accent READ accent NOTIFY changed FINAL)
    Q_PROPERTY(QColor mint READ mint NOTIFY changed FINAL)
    Q_PROPERTY(QColor canvas READ canvas NOTIFY changed FINAL)
    Q_PROPERTY(QColor card READ card NOTIFY changed FINAL)
    Q_PROPERTY(QColor raisedSurface READ raisedSurface NOTIFY changed FINAL)
    Q_PROPERTY(QColor ink READ ink NOTIFY changed FINAL)
    Q_PROPERTY(QColor inkSecondary READ inkSecondary NOTIFY changed FINAL)
    Q_PROPERTY(QColor hairline READ hairline NOTIFY changed FINAL)
    Q_PROPERTY(QColor positive READ positive NOTIFY changed FINAL)
    Q_PROPERTY(QColor negative READ negative NOTIFY changed FINAL)
    Q_PROPERTY(QColor negativeSoft READ negativeSoft NOTIFY changed FINAL)
    Q_PROPERTY(QColor warning READ warning NOTIFY changed FINAL)
    Q_PROPERTY(QColor warningSoft READ warningSoft NOTIFY changed FINAL)
    Q_PROPERTY(QColor shellBase READ shellBase NOTIFY changed FINAL)

public:
    explicit BrandColors(const Theme &theme)
        : ThemeColorSet(theme)
    {
    }

    QColor accent() const { return color(ColorToken::BrandAccent); }
    QColor mint() const { return color(ColorToken::BrandMint); }
    QColor canvas() const { return color(ColorToken::BrandCanvas); }
    QColor card() const { return color(ColorToken::BrandCard); }
    QColor raisedSurface() const { return color(ColorToken::BrandRaisedSurface); }
    QColor ink() const { return color(ColorToken::BrandInk); }
    QColor inkSecondary() const { return color(ColorToken::BrandInkSecondary); }
    QColor hairline() const { return color(ColorToken::BrandHairline); }
    QColor positive() const { return color(ColorToken::BrandPositive); }
    QColor negative() const { return color(ColorToken::BrandNegative); }
    QColor negativeSoft() const { return color(ColorToken::BrandNegativeSoft); }
    QColor warning() const { return color(ColorToken::BrandWarning); }
    QColor warningSoft() const { return color(ColorToken::BrandWarningSoft); }
    QColor shellBase() const { return color(ColorToken::BrandShellBase); }
};

} // namespace fenlark::ui::kit
