#pragma once

#include "ui/page/SectionObject.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The sections of the investments page's model, each saying `changed` only when one of its own
// values did.
namespace fenlark::investments {

struct InvestmentsHeroValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, totalText);
    FENLARK_VALUE(bool, hasRangeChange);
    FENLARK_VALUE(QString, rangeChangeText);
    FENLARK_VALUE(int, rangeChangeTone);
    FENLARK_VALUE(QString, rangeCaption);
    FENLARK_VALUE(bool, hasLatestChange);
    FENLARK_VALUE(QString, latestChangeText);
    FENLARK_VALUE(int, latestChangeTone);
    FENLARK_VALUE(QString, latestCaption);
    FENLARK_VALUE(QString, statusLine);
    FENLARK_VALUE(QString, estimateLine); // empty: none
    FENLARK_VALUE(QString, flatWarning);  // empty: none
    FENLARK_VALUE(int, historyState);     // InvestmentsPageModel::HistoryState
    FENLARK_VALUE(QString, emptyHistoryTitle);
    FENLARK_VALUE(QString, singlePointNote); // empty: none
    bool operator==(const InvestmentsHeroValues &) const = default;
};

// The total, its changes, how fresh it is and the state of the history area.
FENLARK_SECTION(InvestmentsHeroSection, fenlark::investments::InvestmentsHeroValues)

struct InvestmentsHoldingsValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(bool, isShown);
    FENLARK_VALUE(QString, title);
    FENLARK_VALUE(QString, note);
    FENLARK_VALUE(bool, showsPills);
    FENLARK_VALUE(bool, showsToggle);
    FENLARK_VALUE(QString, toggleTitle);
    FENLARK_VALUE(QString, toggleValueText);
    bool operator==(const InvestmentsHoldingsValues &) const = default;
};

// The header, note and toggle of the holdings across accounts.
FENLARK_SECTION(InvestmentsHoldingsSection, fenlark::investments::InvestmentsHoldingsValues)

struct InvestmentsAccountsValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, title);
    FENLARK_VALUE(QString, totalText);
    FENLARK_VALUE(QString, statusMessage); // the holdings consent's thanks; empty: none
    bool operator==(const InvestmentsAccountsValues &) const = default;
};

// The accounts section's header and the consent's thanks.
FENLARK_SECTION(InvestmentsAccountsSection, fenlark::investments::InvestmentsAccountsValues)

struct InvestmentsMonthValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(int, state); // InvestmentsPageModel::MonthState
    FENLARK_VALUE(QString, title);
    FENLARK_VALUE(bool, isLastMonth);
    FENLARK_VALUE(bool, isSwitching);
    FENLARK_VALUE(bool, inFirstColumn); // in the holdings' place when there are none
    bool operator==(const InvestmentsMonthValues &) const = default;
};

// The month of investing: its heading, this or last month, and whether a new one loads.
FENLARK_SECTION(InvestmentsMonthSection, fenlark::investments::InvestmentsMonthValues)

struct InvestmentsWorthValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, title);
    FENLARK_VALUE(bool, twoColumns);
    FENLARK_VALUE(QString, refreshTitle); // "Refresh prices", "Refreshing…"
    FENLARK_VALUE(bool, refreshBusy);
    FENLARK_VALUE(QString, refreshMessage); // empty: none
    FENLARK_VALUE(bool, refreshFailed);
    FENLARK_VALUE(QString, highlightedKey); // a reviewed holding, for a moment; empty: none
    FENLARK_VALUE(bool, canEdit); // "Refresh prices" and "Seen" write: not for a viewer
    bool operator==(const InvestmentsWorthValues &) const = default;
};

// "Worth a look": its header, its columns and the state of a price refresh.
FENLARK_SECTION(InvestmentsWorthSection, fenlark::investments::InvestmentsWorthValues)

struct InvestmentsAllocationValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(bool, isShown); // a slice at least
    FENLARK_VALUE(QString, figure); // empty: none
    FENLARK_VALUE(int, layout);     // InvestmentsPageModel::AllocationLayout
    FENLARK_VALUE(QString, coverageNote); // empty: none
    // The ring's slices: {kind: the class text, color, weight}, in the overview's order.
    FENLARK_VALUE(QVariantList, ringSlices);
    FENLARK_VALUE(QString, activeKind); // the class under the pointer; empty: none
    bool operator==(const InvestmentsAllocationValues &) const = default;
};

// The allocation: its header figure, how ring and legend stand, the class pointed at and the
// coverage note.
FENLARK_SECTION(InvestmentsAllocationSection, fenlark::investments::InvestmentsAllocationValues)

} // namespace fenlark::investments
