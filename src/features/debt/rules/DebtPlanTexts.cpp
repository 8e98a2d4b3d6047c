/*
 * Turns the debt page's raw values, such as month strings, month counts, rates and the backend's
 * plan replies, into display text. Each function is a pure mapping with no shared state. The month
 * readers pass pieces of text through one strict integer parser, and text that fails falls back to
 * itself, to no value or to the backend's own sentence. The longer sentences are composed from the
 * smaller formatters here and the shared date and money helpers, so one figure reads alike
 * wherever it appears.
 */
#include "features/debt/rules/DebtPlanTexts.h"

#include "backend/records/QtText.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QDate>

#include <cmath>

namespace fenlark::debt {

namespace {

// Gives the free functions below a `tr` with one translation context, "DebtPlanTexts"; changing
// that name detaches the existing translations.
struct PlanTextsTr
{
    Q_DECLARE_TR_FUNCTIONS(DebtPlanTexts)
};

// A decimal integer with an optional sign and digits only.
std::optional<int> plainInteger(QStringView text)
{
    // Nine characters at most keep the value inside an int: the largest, 999999999, is below
    // 2147483647.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    // Skips one leading sign; a sign with nothing after it is refused next.
    qsizetype i = text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-') ? 1 : 0;
    if (i == text.size())
        return std::nullopt;
    // Checked by hand so that spaces and non-ASCII digits are refused before `toInt` sees the
    // text.
    for (qsizetype j = i; j < text.size(); ++j)
        if (text[j] < QLatin1Char('0') || text[j] > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QString debtMonthLabel(const std::optional<QString> &month)
{
    if (!month)
        return QStringLiteral("—");
    // The month sits at positions 5 and 6, so anything shorter than "2027-03" is shown unchanged.
    if (month->size() < 7)
        return *month;
    // "2027-03-15" gives 3 from "03" and 2027 from "2027"; the day is not read.
    const auto number = plainInteger(QStringView(*month).mid(5, 2));
    const auto year = plainInteger(QStringView(*month).left(4));
    if (!number || *number < 1 || *number > 12 || !year)
        return *month;
    const QDate first(*year, *number, 1);
    // QDate has no year 0, so "0000-03" passes the range check but still comes back as its own
    // text.
    return first.isValid() ? ui::DateText::shortMonth(first) : *month;
}

QString debtDurationText(std::int64_t months)
{
    // Negative counts read as "0 mo" too.
    if (months < 1)
        return PlanTextsTr::tr("0 mo");
    if (months < 12)
        return PlanTextsTr::tr("%1 mo").arg(months);
    // Whole years drop the month part: 24 gives "2 yr", while 25 goes on to "2 yr 1 mo".
    if (months % 12 == 0)
        return PlanTextsTr::tr("%1 yr").arg(months / 12);
    return PlanTextsTr::tr("%1 yr %2 mo").arg(months / 12).arg(months % 12);
}

QString debtMonthsText(std::int64_t months)
{
    // 998 is the last count written out, as "83yr 2mo"; 999 already gives the infinity sign.
    if (months > 998)
        return QStringLiteral("∞");
    // Unlike debtDurationText, negative counts keep their sign here: -5 gives "-5mo".
    if (months >= -11 && months <= 11)
        return PlanTextsTr::tr("%1mo").arg(months);
    const std::int64_t years = months / 12;
    const std::int64_t rest = months % 12;
    if (rest == 0)
        return PlanTextsTr::tr("%1yr").arg(years);
    return PlanTextsTr::tr("%1yr %2mo").arg(years).arg(rest);
}

QString debtAssumptionLabel(const QString &key)
{
    struct Label
    {
        const char *key;
        QString text;
    };
    // Built on each call rather than kept static, so the labels follow the translator installed at
    // that moment.
    const Label labels[] = {
        {"interestRate", PlanTextsTr::tr("interest rate")},
        {"minimumPayment", PlanTextsTr::tr("minimum payment")},
        {"paymentDueDay", PlanTextsTr::tr("payment due day")},
        {"termMonths", PlanTextsTr::tr("loan term")},
        {"maturityDate", PlanTextsTr::tr("maturity date")},
        {"promoApr", PlanTextsTr::tr("promotional APR")},
        {"promoAprEndDate", PlanTextsTr::tr("promotional APR end date")},
        {"originalBalance", PlanTextsTr::tr("original balance")},
        {"currentBalance", PlanTextsTr::tr("current balance")},
    };
    for (const Label &label : labels)
        if (key == QLatin1String(label.key))
            return label.text;
    return key;
}

QString debtMinimumWarningMessage(const DebtSummary &summary)
{
    const QString cost = ui::MoneyText::full(summary.totalInterestIfMinimums);
    // The same limit as in debtMonthsText, so the infinity sign never lands in the "over about"
    // sentence below.
    if (summary.estimatedPayoffMonths > 998)
        return PlanTextsTr::tr("Paying only the minimums costs an estimated %1 in interest — and at least one balance never "
                               "fully pays off. Even a small extra monthly payment changes that math quickly.")
            .arg(cost);
    return PlanTextsTr::tr("Paying only the minimums costs an estimated %1 in interest over about %2. Even a small extra "
                           "monthly payment changes that math quickly.")
        .arg(cost, debtMonthsText(summary.estimatedPayoffMonths));
}

std::optional<QDate> debtTargetMonthDate(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    // Skipping empty pieces makes "2027--03" and "-2027-03" read like "2027-03". A third piece,
    // the day, is ignored.
    const QStringList pieces = text->split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return std::nullopt;
    const auto year = plainInteger(pieces[0]);
    const auto month = plainInteger(pieces[1]);
    if (!year || !month || *month < 1 || *month > 12)
        return std::nullopt;
    const QDate first(*year, *month, 1);
    return first.isValid() ? std::optional<QDate>(first) : std::nullopt;
}

std::optional<QString> debtTargetDateText(const std::optional<QDate> &date)
{
    if (!date || !date->isValid())
        return std::nullopt;
    // Zero-padded to four and two digits, so March 2027 gives "2027-03-01", which
    // debtTargetMonthDate reads back to the same day.
    return QStringLiteral("%1-%2-01").arg(date->year(), 4, 10, QLatin1Char('0')).arg(date->month(), 2, 10, QLatin1Char('0'));
}

QString debtTargetMonthLabel(const QDate &date) { return ui::DateText::month(date); }

QString debtShortMonthName(int month)
{
    if (month < 1 || month > 12)
        return QString();
    // The year only serves to build a valid date; the first day exists in every month.
    return ui::DateText::shortMonthName(QDate(2020, month, 1));
}

QString debtAprText(double percent)
{
    // `QString::number` ignores the locale, so 18.5 is "18.50%" everywhere.
    return QString::number(std::isfinite(percent) ? percent : 0.0, 'f', 2) + QLatin1Char('%');
}

QString debtNextActionDetail(const DebtNextAction &action)
{
    // A missing day becomes a null QDate, which is not valid, so the checks below need no separate
    // test for it.
    const QDate day = action.day ? ui::DateText::dayOfKey(std::string_view(*action.day)) : QDate();
    if (day.isValid() && action.kind == "payment_due")
        return PlanTextsTr::tr("The minimum payment is due on %1.").arg(ui::DateText::longMonthDay(day));
    // A promotion ending without a rate falls through to the backend's sentence, as the wording
    // needs both values.
    if (day.isValid() && action.rate && action.kind == "promo_expiring")
        return PlanTextsTr::tr("From %1 it charges %2 APR: pay down what you can before then.")
            .arg(ui::DateText::longMonthDay(day), debtAprText(*action.rate));
    return records::qstr(action.detail);
}

QString debtTargetNote(const DebtPlanTarget &target)
{
    if (target.achievable) {
        const QDate month = target.debtFreeMonth ? ui::DateText::monthOfKey(std::string_view(*target.debtFreeMonth)) : QDate();
        if (!month.isValid())
            return records::qstr(target.note);
        // The additional amount only picks the sentence; the figure shown is the required total.
        // With 50 additional and 150 required, the text names 150.
        if (target.additionalMonthlyExtra.value_or(0) > 0 && target.requiredMonthlyExtra)
            return PlanTextsTr::tr("Paying %1 extra a month clears your debts by %2.")
                .arg(ui::MoneyText::whole(*target.requiredMonthlyExtra), ui::DateText::month(month));
        return PlanTextsTr::tr("Your current plan clears your debts by %1.").arg(ui::DateText::month(month));
    }
    // Three states: absent leaves the backend's note, true asks for a later month, and false means
    // the month is out of reach.
    if (!target.tooSoon)
        return records::qstr(target.note);
    if (*target.tooSoon)
        return PlanTextsTr::tr("Pick a month after this one.");
    const auto month = debtTargetMonthDate(records::qstr(target.targetPayoffDate));
    return month ? PlanTextsTr::tr("No realistic extra payment clears these debts by %1.").arg(ui::DateText::month(*month))
                 : records::qstr(target.note);
}

} // namespace fenlark::debt
