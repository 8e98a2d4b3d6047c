/*
 * Reads typed text as an amount in one left-to-right scan under a set of rules, giving either a
 * number or the reason there is none. The scan copies what it accepts into an ASCII string with
 * "-", "." and "e" whatever the locale, and the C locale converts that string at the end. The
 * presets differ only in their rules, and the first check that fails decides the fault.
 */
#include "ui/controls/AmountEntry.h"

#include <QByteArray>

#include <cmath>

namespace fenlark::ui {

namespace {

// 2^63: the first value whose cents no longer fit a signed 64-bit integer.
constexpr double kCentsLimit = 9223372036854775808.0;

// `amount` stays unset, so a result never carries both an amount and a fault.
AmountEntry refused(AmountEntry::Fault fault)
{
    AmountEntry entry;
    entry.fault = fault;
    return entry;
}

// Gives 0 to 9, or -1 for anything else.
int digitOf(QChar c, bool anyScript)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (!anyScript)
        return -1;
    const int digit = c.digitValue();
    return digit >= 0 && digit <= 9 ? digit : -1;
}

QString decimalOf(const QLocale &locale)
{
    const QString decimal = locale.decimalPoint();
    return decimal.isEmpty() ? QStringLiteral(".") : decimal;
}

} // namespace

AmountEntry::Rules AmountEntry::typed()
{
    Rules rules;
    rules.anyScriptDigits = true;
    return rules;
}

AmountEntry::Rules AmountEntry::money()
{
    Rules rules;
    rules.point = Point::LocaleOrPlain;
    rules.grouping = true;
    rules.currencySign = true;
    rules.maxDecimals = 2;
    rules.maxWholeDigits = 12;
    return rules;
}

AmountEntry::Rules AmountEntry::plainDecimal()
{
    Rules rules;
    rules.point = Point::PointOrComma;
    rules.signs = true;
    rules.exponent = true;
    rules.centsFit = false;
    return rules;
}

AmountEntry AmountEntry::read(QStringView text, const QLocale &locale, const Rules &rules)
{
    QStringView body = rules.trims ? text.trimmed() : text;
    if (body.trimmed().isEmpty())
        return refused(Fault::Empty);

    if (rules.currencySign) {
        // At most one symbol is taken, the locale's tried first; white space after it goes too, so
        // "$ 5" leaves "5".
        for (const QString &symbol : {locale.currencySymbol(QLocale::CurrencySymbol), QStringLiteral("$")}) {
            if (!symbol.isEmpty() && body.startsWith(symbol)) {
                body = body.mid(symbol.size()).trimmed();
                break;
            }
        }
    }

    QByteArray plain;
    plain.reserve(body.size() + 3);
    qsizetype i = 0;
    // Without `signs` a "+" is refused as Negative too; where signs are allowed it is dropped, as
    // only "-" changes the value.
    if (i < body.size() && (body[i] == u'-' || body[i] == u'+')) {
        if (!rules.signs)
            return refused(Fault::Negative);
        if (body[i] != u'+')
            plain.append('-');
        ++i;
    }

    const QString decimal = decimalOf(locale);
    const QString group = rules.grouping ? locale.groupSeparator() : QString();
    // Gives the length of the decimal separator at this position, 0 for none, so a separator of
    // several characters is skipped whole.
    auto pointAt = [&](qsizetype at) -> qsizetype {
        const QStringView rest = body.mid(at);
        switch (rules.point) {
        case Point::Locale:
            return rest.startsWith(decimal) ? decimal.size() : 0;
        case Point::LocaleOrPlain:
            if (rest.startsWith(decimal))
                return decimal.size();
            // In a locale that groups with "." the money field therefore reads "1.234" as 1234,
            // never as a fraction.
            return group != QStringLiteral(".") && rest.startsWith(u'.') ? 1 : 0;
        case Point::PointOrComma:
            return rest.startsWith(u'.') || rest.startsWith(u',') ? 1 : 0;
        }
        return 0;
    };

    int wholeDigits = 0;
    int fractionDigits = 0;
    bool seenPoint = false;
    // Grouping: every separator followed by exactly three digits, the first group of one to three.
    qsizetype sinceGroup = -1;
    // "1,234.50" in an English locale: the comma comes after one digit and sets `sinceGroup` to 0,
    // "234" raises it to 3, the point accepts that, and `plain` ends as "1234.50".
    for (; i < body.size(); ++i) {
        const QChar c = body[i];
        if (const int digit = digitOf(c, rules.anyScriptDigits); digit >= 0) {
            plain.append(char('0' + digit));
            if (seenPoint) {
                ++fractionDigits;
            } else {
                ++wholeDigits;
                if (sinceGroup >= 0)
                    ++sinceGroup;
            }
            continue;
        }
        if (const qsizetype size = pointAt(i); size > 0) {
            if (seenPoint)
                return refused(Fault::Separator);
            if (sinceGroup >= 0 && sinceGroup != 3)
                return refused(Fault::Separator);
            seenPoint = true;
            plain.append('.');
            i += size - 1;
            continue;
        }
        if (!group.isEmpty() && !seenPoint && body.mid(i).startsWith(group)) {
            // Refuses "1234,567", which has four digits before its first separator.
            const bool fits = sinceGroup >= 0 ? sinceGroup == 3 : (wholeDigits >= 1 && wholeDigits <= 3);
            if (!fits)
                return refused(Fault::Separator);
            sinceGroup = 0;
            i += group.size() - 1;
            continue;
        }
        // The only way out of the loop before the end of the text, so whatever is left below is an
        // exponent; a digit must come before it.
        if (rules.exponent && (c == u'e' || c == u'E') && wholeDigits + fractionDigits > 0)
            break;
        // A separator of another kind than the field's ("1.5" where only "1,5" reads).
        if (c == u'.' || c == u',' || c.category() == QChar::Separator_Space)
            return refused(Fault::Separator);
        return refused(Fault::Letters);
    }
    // With a point, the last group was checked there; this catches "12,34", whose last group has
    // two digits.
    if (sinceGroup >= 0 && sinceGroup != 3 && !seenPoint)
        return refused(Fault::Separator);
    if (wholeDigits + fractionDigits == 0)
        return refused(Fault::Letters);

    if (i < body.size()) {
        // The exponent: "e", an optional sign, at least one digit, and nothing after.
        plain.append('e');
        ++i;
        if (i < body.size() && (body[i] == u'+' || body[i] == u'-'))
            plain.append(char(body[i++].unicode()));
        int exponentDigits = 0;
        for (; i < body.size(); ++i) {
            const int digit = digitOf(body[i], false);
            if (digit < 0)
                return refused(Fault::Letters);
            plain.append(char('0' + digit));
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return refused(Fault::Letters);
    }

    // Text that breaks both limits reports Decimals. Leading zeros count as whole digits in the
    // next check.
    if (rules.maxDecimals >= 0 && fractionDigits > rules.maxDecimals)
        return refused(Fault::Decimals);
    if (rules.maxWholeDigits >= 0 && wholeDigits > rules.maxWholeDigits)
        return refused(Fault::TooLarge);
    // Puts a digit on both sides of the point: ".5" becomes "0.5", "5." becomes "5.0", and "1.e3"
    // becomes "1.0e3".
    if (plain.startsWith('.') || plain.startsWith("-."))
        plain.insert(plain.indexOf('.'), '0');
    if (plain.endsWith('.'))
        plain.append('0');
    plain.replace(".e", ".0e");

    bool ok = false;
    double value = QLocale::c().toDouble(QLatin1StringView(plain), &ok);
    // An overflowing "1e400" ends here even without `centsFit`. With it, 1e17 is refused, since
    // its 1e19 cents pass the limit of about 9.22e18.
    if (!ok || !std::isfinite(value) || (rules.centsFit && std::fabs(value) * 100 >= kCentsLimit))
        return refused(Fault::TooLarge);
    // "-0" is zero, not a negative zero that prints with its sign.
    if (value == 0)
        value = 0;
    AmountEntry entry;
    entry.amount = value;
    return entry;
}

} // namespace fenlark::ui
