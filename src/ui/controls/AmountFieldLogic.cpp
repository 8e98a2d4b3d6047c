#include "ui/controls/AmountFieldLogic.h"

#include "ui/MoneyText.h"

#include <QByteArray>

#include <cmath>

namespace fenlark::ui {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

std::optional<double> amountOf(const QVariant &value)
{
    bool ok = false;
    const double amount = value.toDouble(&ok);
    if (!value.isValid() || value.isNull() || !ok || !std::isfinite(amount))
        return std::nullopt;
    return amount;
}

// `text` without a leading currency symbol and the white space after it.
QStringView withoutSymbol(QStringView text, const QLocale &locale)
{
    for (const QString &symbol : {locale.currencySymbol(QLocale::CurrencySymbol), QStringLiteral("$")}) {
        if (!symbol.isEmpty() && text.startsWith(symbol))
            return text.mid(symbol.size()).trimmed();
    }
    return text;
}

} // namespace

QString formatAmountInput(double amount, const QLocale &locale)
{
    int precision = 2;
    // Beyond 1e15 the cents are not held exactly anyway, and llround would overflow.
    if (std::isfinite(amount) && std::fabs(amount) < 1e15) {
        const long long cents = std::llround(amount * 100);
        precision = cents % 100 == 0 ? 0 : (cents % 10 == 0 ? 1 : 2);
    }
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(amount, 'f', precision);
}

std::optional<double> parseAmountInput(QStringView text, const QLocale &locale)
{
    const QStringView body = text.trimmed();
    QString separator = locale.decimalPoint();
    if (separator.isEmpty())
        separator = QStringLiteral(".");
    if (separator != QLatin1String(".") && body.contains(u'.'))
        return std::nullopt;
    QByteArray plain;
    plain.reserve(body.size() + 2);
    bool seenSeparator = false;
    bool seenDigit = false;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        // A decimal digit of any script reads as its ASCII digit.
        if (const int digit = c.digitValue(); digit >= 0 && digit <= 9) {
            plain.append(char('0' + digit));
            seenDigit = true;
        } else if (!seenSeparator && body.mid(i).startsWith(separator)) {
            plain.append('.');
            seenSeparator = true;
            i += separator.size() - 1;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    if (plain.startsWith('.'))
        plain.prepend('0');
    if (plain.endsWith('.'))
        plain.append('0');
    bool ok = false;
    const double amount = QLocale::c().toDouble(QLatin1StringView(plain), &ok);
    // 2^63: the first value whose cents no longer fit a signed 64-bit integer.
    if (!ok || !std::isfinite(amount) || amount * 100 >= 9223372036854775808.0)
        return std::nullopt;
    return amount;
}

QRegularExpression amountInputPattern(const QLocale &locale)
{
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
    if (!(std::fabs(cents) < 9223372036854775808.0))
        return std::nullopt;
    return static_cast<long long>(cents);
}

std::optional<double> AmountFieldLogic::parse(QStringView text, const QLocale &locale)
{
    const QStringView body = withoutSymbol(text.trimmed(), locale);
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    // Where the fraction starts: the locale's separator, else a plain point when the locale
    // does not group with one.
    qsizetype point = decimal.isEmpty() ? -1 : body.lastIndexOf(decimal);
    qsizetype pointSize = decimal.size();
    if (point < 0 && group != QStringLiteral(".")) {
        point = body.lastIndexOf(u'.');
        pointSize = 1;
    }
    const QStringView whole = point < 0 ? body : body.first(point);
    const QStringView fraction = point < 0 ? QStringView() : body.mid(point + pointSize);
    if (fraction.size() > 2 || (whole.isEmpty() && fraction.isEmpty()))
        return std::nullopt;

    long long units = 0;
    int digits = 0;
    // Grouped input: every separator followed by exactly three digits, the first group 1-3.
    qsizetype sinceSeparator = -1;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        const QChar c = whole[i];
        if (isAsciiDigit(c)) {
            if (++digits > kMaxWholeDigits)
                return std::nullopt;
            units = units * 10 + (c.unicode() - u'0');
            if (sinceSeparator >= 0)
                ++sinceSeparator;
            continue;
        }
        const bool isGroup = !group.isEmpty() && whole.mid(i).startsWith(group);
        const bool firstGroupFits = sinceSeparator >= 0 ? sinceSeparator == 3 : (digits >= 1 && digits <= 3);
        if (!isGroup || !firstGroupFits)
            return std::nullopt;
        sinceSeparator = 0;
        i += group.size() - 1;
    }
    if (sinceSeparator >= 0 && sinceSeparator != 3)
        return std::nullopt;
    for (QChar c : fraction)
        if (!isAsciiDigit(c))
            return std::nullopt;

    long long cents = units * 100;
    if (!fraction.isEmpty())
        cents += (fraction[0].unicode() - u'0') * 10 + (fraction.size() > 1 ? fraction[1].unicode() - u'0' : 0);
    return double(cents) / 100.0;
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
