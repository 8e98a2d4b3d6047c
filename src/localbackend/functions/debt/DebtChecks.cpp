/*
 * Checks what a caller sends for a debt, a payment or a payoff plan before other code uses it.
 * Each check hands back the usable value or a refusal with a code and a sentence, and the first
 * field that fails ends the check. Two small helpers carry most of the rules: within for finite
 * numbers in a range, and day for real calendar days. The checks work on their arguments alone and
 * keep no state beyond the constant list of types.
 */
#include "localbackend/functions/debt/DebtChecks.h"

#include "localbackend/functions/Wording.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/Money.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::debtchecks {

namespace {

// Both ends of the range count as inside. Text, null and an absent value all fail, since isDouble
// accepts JSON numbers only.
bool within(const QJsonValue &v, double low, double high)
{
    const double x = v.toDouble(std::nan(""));
    return v.isDouble() && std::isfinite(x) && x >= low && x <= high;
}

} // namespace

const QStringList &debtTypes()
{
    // Built on the first call and kept from then on, so the returned reference stays valid between
    // calls.
    static const QStringList types{u"Credit Card"_s, u"Student Loan"_s, u"Personal Loan"_s, u"Mortgage"_s,
                                   u"BNPL"_s,        u"Auto Loan"_s,    u"Other"_s};
    return types;
}

FunctionFailure debtNotFound() { return refuse(u"DEBT_NOT_FOUND"_s, u"This debt no longer exists."_s); }

Expected<payoff::Method, FunctionFailure> method(const QJsonValue &strategy)
{
    if (const auto m = payoff::methodNamed(strategy.toString()))
        return *m;
    return Unexpected(refuse(u"INVALID_STRATEGY"_s, u"Choose the avalanche or the snowball method."_s));
}

Expected<double, FunctionFailure> extra(const QJsonObject &args)
{
    const QJsonValue v = args.value(u"monthlyExtraPayment"_s);
    // An absent key alone means 0. An explicit null is not undefined, so it goes on to the range
    // check and is refused.
    if (v.isUndefined())
        return 0.0;
    if (!within(v, 0, kExtraMost))
        return Unexpected(refuse(u"INVALID_EXTRA"_s, u"Enter an extra payment from 0 to 10,000,000."_s));
    return v.toDouble();
}

std::optional<QDate> day(const QString &text)
{
    // A timestamp such as "2025-03-01T00:00" has 16 characters and stops here, before dayOfKey
    // sees it.
    if (text.size() != 10)
        return std::nullopt;
    const QDate d = dayOfKey(text);
    return d.isValid() ? std::optional(d) : std::nullopt;
}

Expected<QString, FunctionFailure> target(const QString &text, const QDate &today)
{
    if (text.isEmpty())
        return QString();
    const auto d = day(text);
    const QDate first(today.year(), today.month(), 1);
    // On 15 March 2025 the accepted days run from 2025-03-01 to 2125-03-01, both included.
    // 2025-04-02 is refused because it is not the first of a month.
    if (!d || d->day() != 1 || *d < first || *d > first.addYears(100))
        return Unexpected(refuse(u"INVALID_DATE"_s, u"Pick a target month from this month to 100 years from now."_s));
    return text;
}

Expected<QJsonObject, FunctionFailure> debtFields(const QJsonObject &args)
{
    // A missing key is neither an error nor filled in, so an edit can send a single field. A
    // caller that needs a field must check for it itself.
    QJsonObject out;
    if (args.contains(u"name"_s)) {
        const QString name = args.value(u"name"_s).toString().trimmed();
        if (name.isEmpty() || name.size() > kNameMost)
            return Unexpected(refuse(u"INVALID_NAME"_s, u"Give the debt a name of up to 100 characters."_s));
        out.insert(u"name"_s, name);
    }
    if (args.contains(u"type"_s)) {
        if (!debtTypes().contains(args.value(u"type"_s).toString()))
            return Unexpected(refuse(u"INVALID_TYPE"_s, u"Choose one of the debt types."_s));
        out.insert(u"type"_s, args.value(u"type"_s));
    }
    for (const QString &key : {u"originalBalance"_s, u"currentBalance"_s, u"minimumPayment"_s})
        if (args.contains(key)) {
            if (!within(args.value(key), 0, kAmountMost))
                return Unexpected(refuse(u"INVALID_AMOUNT"_s, u"Enter balances and payments from 0 to 1,000,000,000."_s));
            out.insert(key, args.value(key));
        }
    if (args.contains(u"interestRate"_s)) {
        if (!within(args.value(u"interestRate"_s), 0, 100))
            return Unexpected(refuse(u"INVALID_RATE"_s, u"Enter an APR from 0 to 100."_s));
        out.insert(u"interestRate"_s, args.value(u"interestRate"_s));
    }
    if (args.contains(u"paymentDueDay"_s)) {
        const QJsonValue v = args.value(u"paymentDueDay"_s);
        // 15.5 passes the range but differs from its floor of 15, so it is refused; 15.0 passes
        // and is stored as the integer 15.
        if (!within(v, 1, 31) || std::floor(v.toDouble()) != v.toDouble())
            return Unexpected(refuse(u"INVALID_DUE_DAY"_s, u"Pick a due day from 1 to 31."_s));
        out.insert(u"paymentDueDay"_s, int(v.toDouble()));
    }
    if (args.contains(u"startDate"_s)) {
        if (!day(args.value(u"startDate"_s).toString()))
            return Unexpected(refuse(u"INVALID_DATE"_s, u"Pick a real start date."_s));
        out.insert(u"startDate"_s, args.value(u"startDate"_s));
    }
    if (args.contains(u"notes"_s)) {
        const QString notes = args.value(u"notes"_s).toString().trimmed();
        // Length is measured after trimming. Empty notes are accepted and stored, unlike an empty
        // name.
        if (notes.size() > kNotesMost)
            return Unexpected(refuse(u"INVALID_NOTES"_s, u"Keep notes to 1,000 characters."_s));
        out.insert(u"notes"_s, notes);
    }
    return out;
}

std::optional<FunctionFailure> payment(const QJsonObject &args)
{
    // A missing or non-numeric amount reads as 0 and is refused below. That test is written as
    // !(amount > 0) so that a NaN fails it too.
    const double amount = args.value(u"amount"_s).toDouble();
    bool parts = true;
    for (const char *part : {"principalPaid", "interestPaid", "escrowPaid", "feesPaid"})
        if (args.contains(QLatin1String(part)))
            parts = parts && within(args.value(QLatin1String(part)), 0, kAmountMost);
    if (!(amount > 0) || amount > kAmountMost || !parts)
        return refuse(u"INVALID_PAYMENT"_s, u"Enter a payment above 0 with parts from 0 to 1,000,000,000."_s);
    // The parts are what the payment was made of: to the cent, they never come to more.
    qint64 partCents = 0;
    // Whole cents keep rounding noise out of the comparison: as doubles, 0.1 + 0.2 comes to more
    // than 0.3. Parts of 80.00 and 20.01 give 10001 cents against 10000 for a payment of 100.00,
    // and are refused. An absent part adds 0.
    for (const char *part : {"principalPaid", "interestPaid", "escrowPaid", "feesPaid"})
        partCents += centsOf(args.value(QLatin1String(part)).toDouble());
    if (partCents > centsOf(amount))
        return refuse(u"PAYMENT_PARTS_EXCEED_AMOUNT"_s,
                      u"The principal, interest, escrow and fees come to %1, more than the %2 payment they are part of."_s.arg(
                          wording::money(double(partCents) / 100), wording::money(amount)));
    if (!day(args.value(u"date"_s).toString()))
        return refuse(u"INVALID_DATE"_s, u"Pick a real payment date."_s);
    return std::nullopt;
}

} // namespace fenlark::localbackend::debtchecks
