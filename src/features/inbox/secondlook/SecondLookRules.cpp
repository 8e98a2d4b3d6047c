/*
 * Builds the texts, links and icons of the second-look section from their arguments alone, keeping
 * nothing between calls but a date pattern and a locale. Text arrives as UTF-8 and passes through
 * `fromView`; the detail lines send their dates through `secondLookDay`, and the links send their
 * ids through `queryValue`. `accountCheckLook` puts an account issue's icon, primary action,
 * comparison and offered buttons in one value, which the section's model uses both to fill a row
 * and to decide what a press may do.
 */
#include "features/inbox/secondlook/SecondLookRules.h"

#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>

namespace fenlark::inbox {

namespace {

QString lookRuleTr(const char *text, int n = -1)
{
    return QCoreApplication::translate("SecondLookSection", text, nullptr, n);
}

QString issueTr(const std::string &text)
{
    // The English text is itself the lookup key, so a text without a translation comes back as it
    // is.
    return QCoreApplication::translate("AccountIssue", text.c_str());
}

QString fromView(std::string_view text)
{
    // A view need not end in a null byte, so its length goes along.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// An id inside a link's query: percent-encoded, so it can add no parameter or fragment.
QString queryValue(std::string_view id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(fromView(id)));
}

} // namespace

QString secondLookDay(std::string_view dayKey, QDate today)
{
    static const QRegularExpression shape(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QString text = fromView(dayKey);
    // The pattern alone lets "2024-02-30" through; it then parses to no valid date and is returned
    // unchanged, like a text of another shape.
    const QDate date = shape.match(text).hasMatch() ? QDate::fromString(text, QStringLiteral("yyyy-MM-dd")) : QDate();
    if (!date.isValid())
        return text;
    // Month names stay English whatever the system's language. With `today` in 2025, "2025-03-04"
    // reads "Mar 4" and "2024-03-04" reads "Mar 4, 2024".
    static const QLocale posix(QLocale::English, QLocale::UnitedStates);
    return posix.toString(date, date.year() == today.year() ? QStringLiteral("MMM d") : QStringLiteral("MMM d, yyyy"));
}

QString secondLookTitle(int total)
{
    return lookRuleTr("Worth a second look · %1").arg(total);
}

bool secondLookAmountIsPositive(double amount)
{
    // The limit is half a cent: 0.005 counts as positive, while 0.004, zero and negative amounts
    // do not.
    return amount >= 0.005;
}

QString inflowSeriesDetail(const SecondLookItem::InflowSeries &series, QDate today)
{
    const QString day = secondLookDay(series.lastSeenDate, today);
    const QString cadence = fromView(series.cadenceLabel).toLower();
    // The singular has its own text, so that English reads right without a translation.
    const QString sentence = series.refundCount == 1
        ? lookRuleTr("%1 · tracked as income %2, but a deposit is booked as refunds")
        : lookRuleTr("%1 · tracked as income %2, but %n deposits are booked as refunds", series.refundCount);
    // One call fills both places, so a percent sign inside the cadence is not taken for a
    // placeholder.
    return sentence.arg(day, cadence);
}

QString unbudgetedChargeDetail(const SecondLookItem::UnbudgetedCharge &charge, QDate today)
{
    return lookRuleTr("%1 · %2 has no budget this month").arg(secondLookDay(charge.date, today), fromView(charge.categoryName));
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
    // Clearing the kind on the copy makes the title and the link below come from the same
    // fallback. `kind` still views the original issue, so the tests further down are unaffected.
    if (!target.actionLinkPath())
        target.kind = records::Text();
    look.primaryTitle = issueTr(target.actionTitles().front());
    look.primaryLink = QString::fromStdString(target.actionLinkPath().value_or(std::string()));

    if (issue.expectedAmount && issue.actualAmount) {
        const bool balance = kind == "balance_difference";
        look.comparisonFirst = (balance ? lookRuleTr("Bank: %1") : lookRuleTr("Earlier: %1")).arg(ui::MoneyText::full(*issue.expectedAmount));
        look.comparisonSecond = (balance ? lookRuleTr("Posted activity: %1") : lookRuleTr("Final: %1")).arg(ui::MoneyText::full(*issue.actualAmount));
    }
    // The amount must be present: the model's `confirmAmount` dereferences it on the strength of
    // this flag.
    look.offersConfirmAmount = kind == "posted_amount_changed" && issue.actualAmount.has_value();
    look.offersAcknowledge = !issue.acknowledged;
    return look;
}

QString accountCheckDetail(const records::AccountIssue &issue)
{
    return QString::fromStdString(issue.subtitle());
}

} // namespace fenlark::inbox
