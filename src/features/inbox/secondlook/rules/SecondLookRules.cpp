/*
 * Turns second-look items and account issues into the wording, links and offered actions of their
 * rows. The functions keep no state of their own, and the caller passes in today's date. Both item
 * details get their day through the same day formatter, and both links pass their id through the
 * same encoder. An issue goes through one function that settles icon, link, comparison and buttons
 * together, so they agree on its kind.
 */
#include "features/inbox/secondlook/rules/SecondLookRules.h"

#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QUrl>

#include <cmath>

namespace fenlark::inbox {

namespace {

// Gives the free functions here a translation context, since they belong to no QObject class.
struct LookRuleTr
{
    Q_DECLARE_TR_FUNCTIONS(SecondLookSection)
};

// The first action of an issue whose kind has a place to go; any other goes to the activity.
QString primaryActionTitle(std::string_view kind)
{
    if (kind == "missing_payment")
        return QCoreApplication::translate("AccountIssue", "Review recurring payment");
    if (kind == "reconnect")
        return QCoreApplication::translate("AccountIssue", "Open bank connections");
    return QCoreApplication::translate("AccountIssue", "View activity");
}

QString fromView(std::string_view text)
{
    // The length is passed because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// An id inside a link's query: percent-encoded, so it can add no parameter or fragment.
QString queryValue(std::string_view id)
{
    // An id "a&b" becomes "a%26b". The encoded bytes are plain ASCII, so Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(fromView(id)));
}

} // namespace

QString secondLookDay(std::string_view dayKey, QDate today)
{
    const QDate date = ui::DateText::dayOfKey(dayKey);
    return date.isValid() ? ui::DateText::dayInYear(date, today) : fromView(dayKey);
}

QString secondLookTitle(int total)
{
    return LookRuleTr::tr("Worth a second look · %1").arg(total);
}

bool secondLookAmountIsPositive(double amount)
{
    // 0.005 gives true; 0.004, zero and negative amounts give false.
    return amount >= 0.005;
}

QString inflowSeriesDetail(const SecondLookItem::InflowSeries &series, QDate today)
{
    const QString day = secondLookDay(series.lastSeenDate, today);
    const QString cadence = fromView(series.cadenceLabel).toLower();
    // tr() picks the plural form and fills %n from the refund count. The two-argument arg() then
    // fills %1 and %2 in one pass, so a "%1" inside the cadence label stays literal.
    return LookRuleTr::tr("%1 · tracked as income %2, but %n deposit(s) is/are booked as refunds", nullptr, series.refundCount)
        .arg(day, cadence);
}

QString unbudgetedChargeDetail(const SecondLookItem::UnbudgetedCharge &charge, QDate today)
{
    return LookRuleTr::tr("%1 · %2 has no budget this month").arg(secondLookDay(charge.date, today), fromView(charge.categoryName));
}

QString setBudgetLink(const SecondLookItem::UnbudgetedCharge &charge)
{
    return QStringLiteral("/categories?categoryId=") + queryValue(charge.categoryId);
}

QString trackAsRecurringLink(const SecondLookItem::UnbudgetedCharge &charge)
{
    return QStringLiteral("/transactions?transaction=") + queryValue(charge.transactionId);
}

AccountCheckLook accountCheckLook(const records::AccountIssue &issue)
{
    AccountCheckLook look;
    const std::string_view kind = issue.kind.view();
    look.icon = kind == "reconnect"               ? QStringLiteral("link-2")
                : kind == "missing_payment"       ? QStringLiteral("calendar-x-2")
                : kind == "balance_difference"    ? QStringLiteral("scale")
                                                  : QStringLiteral("alert-circle");

    // A changed posted amount's own buttons call the backend; its way out is the account's
    // activity, as for any kind without a place of its own.
    records::AccountIssue target = issue;
    // Only the copy loses its kind, so the title falls back to "View activity" and the link is
    // asked for again without a kind. The view in `kind` points into `issue`, so the checks below
    // still see the real one.
    if (!target.actionLinkPath())
        target.kind = records::Text();
    look.primaryTitle = primaryActionTitle(target.kind.view());
    look.primaryLink = QString::fromStdString(target.actionLinkPath().value_or(std::string()));

    // Tests presence, not value: an amount of zero is still compared.
    if (issue.expectedAmount && issue.actualAmount) {
        const bool balance = kind == "balance_difference";
        look.comparisonFirst = (balance ? LookRuleTr::tr("Bank: %1") : LookRuleTr::tr("Earlier: %1")).arg(ui::MoneyText::full(*issue.expectedAmount));
        look.comparisonSecond = (balance ? LookRuleTr::tr("Posted activity: %1") : LookRuleTr::tr("Final: %1")).arg(ui::MoneyText::full(*issue.actualAmount));
    }
    // Needs only the actual amount, so this can be offered on a row without a comparison.
    look.offersConfirmAmount = kind == "posted_amount_changed" && issue.actualAmount.has_value();
    look.offersAcknowledge = !issue.acknowledged;
    return look;
}

QString accountCheckDetail(const records::AccountIssue &issue)
{
    return QString::fromStdString(issue.subtitle());
}

} // namespace fenlark::inbox
