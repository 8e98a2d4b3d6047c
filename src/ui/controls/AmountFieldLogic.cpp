/*
 * Turns amounts into field text and typed text into amounts for two kinds of field. The free
 * functions serve a form's plain field and the class serves the money field; both leave the
 * reading to AmountEntry under different rules and keep only the amount, dropping the fault. The
 * QML methods wrap the class's typed ones and carry a missing amount as an invalid QVariant.
 */
#include "ui/controls/AmountFieldLogic.h"

#include "ui/MoneyText.h"
#include "ui/controls/AmountEntry.h"

#include <cmath>

namespace fenlark::ui {

namespace {

// Undefined, null, unconvertible and non-finite values all count as no amount, so they show as
// empty text rather than as 0.
std::optional<double> amountOf(const QVariant &value)
{
    bool ok = false;
    const double amount = value.toDouble(&ok);
    if (!value.isValid() || value.isNull() || !ok || !std::isfinite(amount))
        return std::nullopt;
    return amount;
}

} // namespace

QString formatAmountInput(double amount, const QLocale &locale)
{
    int precision = 2;
    // Beyond 1e15 the cents are not held exactly anyway, and llround would overflow.
    if (std::isfinite(amount) && std::fabs(amount) < 1e15) {
        const long long cents = std::llround(amount * 100);
        // 12 has 1200 cents and prints "12", 12.5 has 1250 and prints "12.5", and 12.34 keeps both
        // decimals.
        precision = cents % 100 == 0 ? 0 : (cents % 10 == 0 ? 1 : 2);
    }
    QLocale plain = locale;
    // Grouping must stay out, as parseAmountInput refuses it.
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(amount, 'f', precision);
}

std::optional<double> parseAmountInput(QStringView text, const QLocale &locale)
{
    return AmountEntry::read(text, locale, AmountEntry::typed()).amount;
}

QRegularExpression amountInputPattern(const QLocale &locale)
{
    // Both digit counts in the pattern start at zero, so unfinished text such as "12." can be
    // typed; parseAmountInput decides whether it is an amount.
    QString separator = locale.decimalPoint();
    if (separator.isEmpty())
        separator = QStringLiteral(".");
    // \d with Unicode properties: a decimal digit of any script, as the reading takes.
    return QRegularExpression(QStringLiteral("^\\d{0,%1}(?:%2\\d{0,2})?$")
                                  .arg(AmountFieldLogic::kMaxWholeDigits)
                                  .arg(QRegularExpression::escape(separator)),
                              QRegularExpression::UseUnicodePropertiesOption);
}

std::optional<long long> amountToCents(double amount)
{
    if (!std::isfinite(amount))
        return std::nullopt;
    const double cents = std::round(amount * 100);
    // A huge finite amount can reach infinity when multiplied by 100; this catches it before the
    // cast, which is undefined outside the integer's range.
    if (!(std::fabs(cents) < 9223372036854775808.0))
        return std::nullopt;
    return static_cast<long long>(cents);
}

std::optional<double> AmountFieldLogic::parse(QStringView text, const QLocale &locale)
{
    return AmountEntry::read(text, locale, AmountEntry::money()).amount;
}

QString AmountFieldLogic::currencyText(std::optional<double> amount)
{
    return amount ? MoneyText::full(*amount) : QString();
}

QString AmountFieldLogic::editingText(std::optional<double> amount, const QLocale &locale)
{
    // A zero starts empty, so typing replaces it instead of following "0.00".
    if (!amount || *amount == 0)
        return {};
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(*amount, 'f', 2);
}

QVariant AmountFieldLogic::amountFromText(const QString &text)
{
    // No locale is passed, so this and textForEditing both use the default one.
    const std::optional<double> amount = parse(text);
    return amount ? QVariant(*amount) : QVariant();
}

QString AmountFieldLogic::displayText(const QVariant &amount)
{
    return currencyText(amountOf(amount));
}

QString AmountFieldLogic::textForEditing(const QVariant &amount)
{
    return editingText(amountOf(amount));
}

} // namespace fenlark::ui
