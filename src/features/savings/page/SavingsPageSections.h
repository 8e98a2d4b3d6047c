#pragma once

#include "ui/page/SectionObject.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The sections of the savings page's model, each one part of the page, saying `changed` only
// when one of its own values did.
namespace fenlark::savings {

struct SavingsHeroValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(qreal, fraction);
    FENLARK_VALUE(QString, percentText);
    FENLARK_VALUE(QString, savedText);
    FENLARK_VALUE(QString, targetText);
    FENLARK_VALUE(QString, countText);
    FENLARK_VALUE(QString, monthLead);
    FENLARK_VALUE(QString, monthTail);
    FENLARK_VALUE(bool, monthIsPositive);
    FENLARK_VALUE(QString, monthAmountText);
    FENLARK_VALUE(bool, hasMilestone);
    FENLARK_VALUE(QString, milestoneLead);
    FENLARK_VALUE(QString, milestoneEta);
    FENLARK_VALUE(QString, milestoneTail);
    FENLARK_VALUE(QString, accessibleValue);
    bool operator==(const SavingsHeroValues &) const = default;
};

// The totals, this month and the next milestone.
FENLARK_SECTION(SavingsHeroSection, fenlark::savings::SavingsHeroValues)

struct SavingsListValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, title);
    FENLARK_VALUE(QString, trailingText); // empty: none
    FENLARK_VALUE(bool, isEmpty);
    FENLARK_VALUE(QString, emptyTitle);
    FENLARK_VALUE(QString, emptyText);
    bool operator==(const SavingsListValues &) const = default;
};

// The header and empty state of the list under the pills: envelopes or recent contributions.
FENLARK_SECTION(SavingsListSection, fenlark::savings::SavingsListValues)

struct SavingsPaydayValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(bool, isShown);
    FENLARK_VALUE(QString, title);
    FENLARK_VALUE(QString, subtitle);
    bool operator==(const SavingsPaydayValues &) const = default;
};

// The note on the next expected income.
FENLARK_SECTION(SavingsPaydaySection, fenlark::savings::SavingsPaydayValues)

struct SavingsDeleteValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(bool, isPresented);
    FENLARK_VALUE(QString, title);
    FENLARK_VALUE(QString, message);
    FENLARK_VALUE(QString, actionTitle);
    bool operator==(const SavingsDeleteValues &) const = default;
};

// The confirmation before a contribution is deleted.
FENLARK_SECTION(SavingsDeleteSection, fenlark::savings::SavingsDeleteValues)

} // namespace fenlark::savings
