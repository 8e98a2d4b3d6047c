#pragma once

#include "ui/page/SectionObject.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>

namespace fenlark::monthclose {

// The reconciliation card's header: the account, the month's line and the closed badge.
struct MonthCloseHeaderValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, accountName);
    FENLARK_VALUE(QString, monthLine);
    FENLARK_VALUE(bool, isClosed);
    bool operator==(const MonthCloseHeaderValues &) const = default;
};

// The balance summary and the close button under it.
struct MonthCloseSummaryValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, statementLabel);
    FENLARK_VALUE(QString, statementText);
    FENLARK_VALUE(QString, clearedText);
    FENLARK_VALUE(QString, differenceText);
    // Within half a cent of zero: drawn positive, and the month may close.
    FENLARK_VALUE(bool, differenceIsZero);
    FENLARK_VALUE(bool, showsPencil);
    // The edit field instead of the figure (never on a closed month).
    FENLARK_VALUE(bool, isEditing);
    FENLARK_VALUE(bool, isSaving);
    FENLARK_VALUE(bool, showsCloseButton);
    FENLARK_VALUE(bool, canClose);
    FENLARK_VALUE(bool, closeEnabled);
    FENLARK_VALUE(bool, isClosing);
    FENLARK_VALUE(QString, closeTitle);
    bool operator==(const MonthCloseSummaryValues &) const = default;
};

// The card that starts a month without a reconciliation.
struct MonthCloseStartValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, title);
    FENLARK_VALUE(QString, message);
    FENLARK_VALUE(bool, needsStatement);
    FENLARK_VALUE(bool, isStarting);
    FENLARK_VALUE(bool, startEnabled);
    bool operator==(const MonthCloseStartValues &) const = default;
};

// The notice of a closed month whose figures changed after it was closed, and its close again;
// of another month shown, the notice of the oldest that changed and the way to it.
struct MonthCloseDriftValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(bool, isShown);
    FENLARK_VALUE(QString, title);
    // What changed, as the backend says it.
    FENLARK_VALUE(QString, reason);
    FENLARK_VALUE(QString, note);
    FENLARK_VALUE(bool, showsCloseAgain);
    FENLARK_VALUE(bool, closeAgainEnabled);
    FENLARK_VALUE(bool, isClosingAgain);
    FENLARK_VALUE(QString, closeAgainTitle);
    // Another closed month changed, not the one shown: the button that shows it.
    FENLARK_VALUE(bool, showsOtherMonth);
    FENLARK_VALUE(QString, otherMonthTitle);
    bool operator==(const MonthCloseDriftValues &) const = default;
};

FENLARK_SECTION(MonthCloseHeaderSection, fenlark::monthclose::MonthCloseHeaderValues)
FENLARK_SECTION(MonthCloseDriftSection, fenlark::monthclose::MonthCloseDriftValues)
FENLARK_SECTION(MonthCloseSummarySection, fenlark::monthclose::MonthCloseSummaryValues)
FENLARK_SECTION(MonthCloseStartSection, fenlark::monthclose::MonthCloseStartValues)

// One transaction row of either list.
struct MonthCloseRow
{
    QString key; // the transaction's id
    QString dayText;
    QString description;
    QString caption;
    QString amountText;
    QString amountAccessibleName;
    bool amountPositive = false;
    bool cleared = false;
    bool locked = false;
    bool toggling = false;
    bool operator==(const MonthCloseRow &) const = default;
};

} // namespace fenlark::monthclose
