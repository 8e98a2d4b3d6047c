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
    FENLARK_THEME_COLOR(paycheck, RecurringPaycheck)
    FENLARK_THEME_COLOR(subscription, RecurringSubscription)
    FENLARK_THEME_COLOR(bill, RecurringBill)
    FENLARK_THEME_COLOR(transfer, RecurringTransfer)
    FENLARK_THEME_COLOR(other, RecurringOther)

public:
    explicit RecurringPalette(const ui::Theme &theme)
        : ThemeColorSet(theme)
    {
    }
    // Over the theme its engine has; none before one is registered.
    static RecurringPalette *create(QQmlEngine *engine, QJSEngine *);

    // A RecurringTint value's colour; an unknown value reads as the other kinds' tint.
    Q_INVOKABLE QColor tint(int tint) const;
    // `fixed` when it is a valid colour (a category's own), else the tint's.
    Q_INVOKABLE QColor tintOr(int tint, const QColor &fixed) const;
};

} // namespace fenlark::recurring
