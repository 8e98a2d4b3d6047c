#pragma once

#include "backend/records/AccountIssue.h"
#include "features/inbox/records/SecondLookItem.h"

#include <QDate>
#include <QString>

#include <string_view>

namespace fenlark::inbox {

// "Mar 4" in `today`'s year, "Mar 4, 2025" otherwise, in the user's locale (DateText);
// a text that is no "yyyy-MM-dd" day is shown as it came.
QString secondLookDay(std::string_view dayKey, QDate today);

// "Worth a second look · 4".
QString secondLookTitle(int total);

// An amount's tone in a row's title: positive from half a cent up, else primary ink.
bool secondLookAmountIsPositive(double amount);

// "Mar 4 · tracked as income monthly, but 3 deposits are booked as refunds".
QString inflowSeriesDetail(const SecondLookItem::InflowSeries &series, QDate today);
// "Mar 4 · Travel has no budget this month".
QString unbudgetedChargeDetail(const SecondLookItem::UnbudgetedCharge &charge, QDate today);

// The links of a charge's actions.
QString setBudgetLink(const SecondLookItem::UnbudgetedCharge &charge);
QString trackAsRecurringLink(const SecondLookItem::UnbudgetedCharge &charge);

// What an account-check row shows and offers, by the issue's kind.
struct AccountCheckLook
{
    QString icon;
    // The way to where the problem is fixed: always offered.
    QString primaryTitle;
    QString primaryLink;
    // "Bank: $1.00" and "Posted activity: $2.00"; both empty unless the issue has both amounts.
    QString comparisonFirst;
    QString comparisonSecond;
    // "Amount is correct": a changed posted amount that has its final amount.
    bool offersConfirmAmount = false;
    // "I’ve seen this" until the issue is acknowledged, then the note.
    bool offersAcknowledge = false;

    bool hasComparison() const { return !comparisonFirst.isEmpty(); }
};
AccountCheckLook accountCheckLook(const records::AccountIssue &issue);
QString accountCheckDetail(const records::AccountIssue &issue);

} // namespace fenlark::inbox
