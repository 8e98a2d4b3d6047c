#pragma once

#include "ui/ThemeColorSet.h"
#include "features/recurring/rules/RecurringTint.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace fenlark::recurring {

// The recurring page's own colours (the singleton RecurringPalette in QML): the tints of the
// series' kinds. The page kit's inks and tones serve for the rest.
class RecurringPalette : public ui::ThemeColorSet
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor paycheck READ paycheck NOTIFY changed FINAL)
    Q_PROPERTY(QColor subscription READ subscription NOTIFY changed FINAL)
    Q_PROPERTY(QColor bill READ bill NOTIFY changed FINAL)
    Q_PROPERTY(QColor transfer READ transfer NOTIFY changed FINAL)
    Q_PROPERTY(QColor other READ other NOTIFY changed FINAL)

public:
    explicit RecurringPalette(const ui::Theme &theme)
        : ThemeColorSet(theme)
    {
    }
    // Over the theme its engine has; none before one is registered.
    static RecurringPalette *create(QQmlEngine *engine, QJSEngine *);

    QColor paycheck() const { return color(ui::kit::ColorToken::RecurringPaycheck); }
    QColor subscription() const { return color(ui::kit::ColorToken::RecurringSubscription); }
    QColor bill() const { return color(ui::kit::ColorToken::RecurringBill); }
    QColor transfer() const { return color(ui::kit::ColorToken::RecurringTransfer); }
    QColor other() const { return color(ui::kit::ColorToken::RecurringOther); }

    // A RecurringTint value's colour; an unknown value reads as the other kinds' tint.
    Q_INVOKABLE QColor tint(int tint) const;
    // `fixed` when it is a valid colour (a category's own), else the tint's.
    Q_INVOKABLE QColor tintOr(int tint, const QColor &fixed) const;
};

} // namespace fenlark::recurring
