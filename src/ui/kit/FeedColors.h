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
    FENLARK_THEME_COLOR(ink, FeedInk)
    FENLARK_THEME_COLOR(secondary, FeedSecondary)
    FENLARK_THEME_COLOR(accent, FeedAccent)
    FENLARK_THEME_COLOR(tagFill, FeedTagFill)
    FENLARK_THEME_COLOR(income, FeedIncome)
    FENLARK_THEME_COLOR(expense, FeedExpense)
    FENLARK_THEME_COLOR(refund, FeedRefund)
    FENLARK_THEME_COLOR(transfer, FeedTransfer)
    FENLARK_THEME_COLOR(neutral, FeedNeutral)

public:
    explicit FeedColors(const Theme &theme)
        : ThemeColorSet(theme)
    {
    }
};

} // namespace fenlark::ui::kit
