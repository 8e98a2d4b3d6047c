#pragma once

#include "ui/ThemeColorSet.h"
#include "ui/kit/ColorToken.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui::kit {

// The shared transaction feed's colours (Theme.feed in QML): month names and titles, the
// secondary texts, the accent of selection and open questions, the tag chips' fill, the type
// tints of category pills without a colour of their own, and the neutral grey of a tag without one.
class FeedColors : public ThemeColorSet
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor ink READ ink NOTIFY changed FINAL)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY changed FINAL)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed FINAL)
    Q_PROPERTY(QColor tagFill READ tagFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor income READ income NOTIFY changed FINAL)
    Q_PROPERTY(QColor expense READ expense NOTIFY changed FINAL)
    Q_PROPERTY(QColor refund READ refund NOTIFY changed FINAL)
    Q_PROPERTY(QColor transfer READ transfer NOTIFY changed FINAL)
    Q_PROPERTY(QColor neutral READ neutral NOTIFY changed FINAL)

public:
    explicit FeedColors(const Theme &theme)
        : ThemeColorSet(theme)
    {
    }

    QColor ink() const { return color(ColorToken::FeedInk); }
    QColor secondary() const { return color(ColorToken::FeedSecondary); }
    QColor accent() const { return color(ColorToken::FeedAccent); }
    QColor tagFill() const { return color(ColorToken::FeedTagFill); }
    QColor income() const { return color(ColorToken::FeedIncome); }
    QColor expense() const { return color(ColorToken::FeedExpense); }
    QColor refund() const { return color(ColorToken::FeedRefund); }
    QColor transfer() const { return color(ColorToken::FeedTransfer); }
    QColor neutral() const { return color(ColorToken::FeedNeutral); }
};

} // namespace fenlark::ui::kit
