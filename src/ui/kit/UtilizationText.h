#pragma once

#include "ui/page/PageTone.h"

#include <QString>

namespace fenlark::ui::kit {

// How much of a card's credit limit is in use, as the account rows and the account detail show it.
struct CreditUtilization
{
    double ratio = 0;          // 1.0 is the whole limit; capped at 9.99
    QString text;              // "9.5%", "42%", "999%"
    PageTone tone = PageTone::Positive; // below 30 % positive, below 60 % warning, else negative

    bool operator==(const CreditUtilization &) const = default;
};

// The share of `limit` that `balance` uses: an owed balance below zero counts as nothing, a limit
// of zero or less gives 0, and the share is capped at 9.99 so the text stays three digits.
double utilizationRatio(double balance, double limit);
// The percent text of a share: one fraction digit below 10 % ("9.5%", with a full stop in every
// locale), whole numbers rounded half away from zero from 10 % up ("13%"). Not clamped.
QString utilizationPercentText(double ratio);
// The ratio, its text and its tone for a balance and a limit.
CreditUtilization creditUtilization(double balance, double limit);

} // namespace fenlark::ui::kit
