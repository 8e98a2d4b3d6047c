/*
 * Writes amounts and percentages as text in several styles: full cents, whole units, compact K and
 * M, signed, bracketed and axis labels. MoneyFormatter prepares its ICU formatters once in the
 * constructor, and the MoneyText functions choose rounding, sign and unit before asking it for the
 * digits and currency text. If that setup fails, the formatter holds no Impl and its callers fall
 * back to plain dollar text. The axis and percent functions take no formatter and build their text
 * directly.
 */
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>
#include <unicode/unum.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace fenlark::ui {

namespace {

// Gives the helpers below the translation context "MoneyText"; translations are looked up under
// that name, so changing it would leave these strings untranslated.
struct MoneyTextTr
{
    Q_DECLARE_TR_FUNCTIONS(MoneyText)
};

// Amounts nearer to zero than this would round to 0.00, so the cent styles treat them as zero and
// give them no sign or word.
constexpr double halfCent = 0.005;
// Cap applied before converting to qint64, which is undefined for a double out of range. Doubles
// still hold whole numbers exactly at this size.
constexpr double largestWhole = 1e15;

// ICU and Qt both hold UTF-16, so the units are copied as they are. The length is passed because
// getBuffer() does not promise a terminating null.
QString fromUnicode(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

QString zeroFallback()
{
    return QStringLiteral("$0.00");
}

// The rounded magnitude; 0 for a value that is not a number.
qint64 roundedMagnitude(double amount)
{
    const double magnitude = std::fabs(amount);
    if (std::isnan(magnitude))
        return 0;
    // Clamping comes before the cast, so an infinite amount becomes 1e15.
    return qint64(std::round(std::min(magnitude, largestWhole)));
}

// Puts parentheses round a negative amount unless it rounds to zero: -0.4 gets none, -0.5 does.
// `positive` is handed the magnitude and never has to deal with a sign.
template<class Positive>
QString bracketed(double amount, Positive positive)
{
    if (amount < 0 && std::round(-amount) != 0)
        return QLatin1Char('(') + positive(-amount) + QLatin1Char(')');
    return positive(std::abs(amount));
}

// Whole numbers strictly inside the signed 64-bit range, so the conversion is defined.
bool fitsWholeNumber(double whole)
{
    // Both bounds are 2^63 as a double, the first value qint64 cannot hold, hence the strict
    // comparisons. NaN fails them too.
    return whole > -9.2233720368547758e18 && whole < 9.2233720368547758e18;
}

QString unshowablePercent()
{
    return QStringLiteral("—");
}

// C's "%.1f" (the decimal nearest to the binary value, ties to even), which Qt's own
// formatting does not follow.
QString oneDecimal(double value)
{
    // Room for the largest finite double, which has 309 digits before the point.
    std::array<char, 400> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.1f", value);
    // snprintf returns the length it wanted, or a negative number on failure; the clamp keeps the
    // read inside the buffer either way.
    return QString::fromLatin1(buffer.data(), std::clamp(length, 0, int(buffer.size()) - 1));
}

// Rounds and drops the sign, so callers add their own sign or brackets. If ICU cannot format, the
// digits follow a plain "$" without grouping.
QString dollars(double wholeNumber, const MoneyFormatter &formatter)
{
    const qint64 magnitude = roundedMagnitude(wholeNumber);
    if (const auto text = formatter.formatWhole(double(magnitude)))
        return *text;
    return QLatin1Char('$') + QString::number(magnitude);
}

// The unit letters after a scaled number; a translation may put them otherwise ("%1 Tsd.").
QString thousands(const QString &number) { return MoneyTextTr::tr("%1K", "an amount in thousands").arg(number); }
QString millions(const QString &number) { return MoneyTextTr::tr("%1M", "an amount in millions").arg(number); }

// Tiers are chosen on rounded values, so a number moves up a unit instead of reading 1000K:
// 9,999.6 rounds to 10000 and reads $10K, and 999,600 rounds to 1000 thousands and reads $1M.
QString compactWholeMagnitude(double magnitude, const MoneyFormatter &formatter)
{
    const double whole = std::round(magnitude);
    if (whole < 10000)
        return dollars(whole, formatter);
    const double inThousands = std::round(magnitude / 1000);
    if (inThousands < 1000)
        return formatter.withCurrency(thousands(formatter.decimal(inThousands, 0)));
    const double inMillions = magnitude / 1e6;
    const double tenths = std::round(inMillions * 10) / 10;
    // A tenth is shown only below 9.95 million and only when it is not zero: 1,250,000 gives 1.3
    // and reads $1.3M, 2,000,000 reads $2M, 9,960,000 reads $10M.
    if (inMillions < 9.95 && tenths != std::floor(tenths))
        return formatter.withCurrency(millions(formatter.decimal(tenths, 1, false)));
    // Millions are plain digits, never grouped: 1,234,567,890 reads $1235M.
    return formatter.withCurrency(millions(formatter.decimal(double(qint64(inMillions < 9.95 ? tenths : std::round(inMillions))), 0, false)));
}

// Shows up to one decimal below 100 units and none from there on: 12,345 reads $12.3K and 123,456
// reads $123K. The sign goes outside the currency text, as in -$12.3K.
QString compactScaled(const QString &sign, double magnitude, double divisor, QString (*unit)(const QString &),
                      const MoneyFormatter &formatter)
{
    const double scaled = magnitude / divisor;
    return sign + formatter.withCurrency(unit(formatter.decimal(scaled, scaled < 100 ? 1 : 0)));
}

} // namespace

// Filled in by the constructor and const afterwards. A null m_impl means the setup failed, and
// each method tests for it.
struct MoneyFormatter::Impl
{
    icu::number::LocalizedNumberFormatter formatter;
    icu::number::LocalizedNumberFormatter wholeFormatter;
    // Plain numbers by [fraction digits, 0 or 1][grouped]; made once, as each costs a data lookup.
    std::array<std::array<icu::number::LocalizedNumberFormatter, 2>, 2> decimalFormatters;
    QString currencyCode;
    QString currencyName;
    // The currency text around a zero, split where the zero stands: "$" and "", or "" and " €".
    QString beforeNumber;
    QString afterNumber;
};

namespace {

// The name in the "other" plural form, "US dollars" in English. It has its own status, so a
// missing name gives an empty text and does not fail the constructor.
QString pluralCurrencyName(const UChar *currency, const icu::Locale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoiceFormat = false;
    int32_t length = 0;
    const UChar *name = ucurr_getPluralName(currency, locale.getName(), &isChoiceFormat, "other", &length, &status);
    if (U_FAILURE(status) || !name)
        return {};
    return QString(reinterpret_cast<const QChar *>(name), length);
}

} // namespace

// Each early return leaves m_impl null, which turns on the fallbacks in the methods below.
MoneyFormatter::MoneyFormatter(const std::string &localeId, const std::string &currencyCode)
{
    const icu::Locale locale(localeId.c_str());
    UErrorCode status = U_ZERO_ERROR;
    // Three letters and a terminating null, which the ICU calls below rely on.
    UChar currency[4] = {};
    // A code of any other length, the empty one included, is passed over for the currency of the
    // locale's region.
    if (currencyCode.size() == 3) {
        for (int i = 0; i < 3; ++i)
            currency[i] = static_cast<UChar>(static_cast<unsigned char>(currencyCode[static_cast<std::size_t>(i)]));
    } else {
        ucurr_forLocale(locale.getName(), currency, 4, &status);
        if (U_FAILURE(status))
            return;
    }
    const icu::CurrencyUnit unit(currency, status);
    if (U_FAILURE(status))
        return;
    // Two decimals whatever the currency's own habit: 1234.5 reads $1,234.50.
    auto formatter = icu::number::NumberFormatter::withLocale(locale)
                         .unit(unit)
                         .precision(icu::number::Precision::fixedFraction(2))
                         .roundingMode(UNUM_ROUND_HALFUP) // ties away from zero
                         .sign(UNUM_SIGN_NEVER);          // the sign becomes parentheses below
    // Sets no rounding mode because dollars() passes numbers that are already whole.
    auto whole = icu::number::NumberFormatter::withLocale(locale)
                     .unit(unit)
                     .precision(icu::number::Precision::integer())
                     .grouping(UNUM_GROUPING_AUTO)
                     .sign(UNUM_SIGN_NEVER);
    // Halves go to the even digit here, unlike the cent formatter above: 12,250 scaled to 12.25
    // reads 12.2K.
    const auto decimal = icu::number::NumberFormatter::withLocale(locale).roundingMode(UNUM_ROUND_HALFEVEN);
    // maxFraction is an upper limit, so 12.0 with one decimal allowed reads 12.
    const auto decimalWith = [&decimal](int fraction, bool grouped) {
        return decimal.precision(icu::number::Precision::maxFraction(fraction)).grouping(grouped ? UNUM_GROUPING_AUTO : UNUM_GROUPING_OFF);
    };
    // The order follows the fields of Impl, and the nested braces follow [fraction
    // digits][grouped]. The two empty strings are filled in below.
    Impl impl{std::move(formatter),
              std::move(whole),
              {{{decimalWith(0, false), decimalWith(0, true)}, {decimalWith(1, false), decimalWith(1, true)}}},
              QString(reinterpret_cast<const QChar *>(currency), 3),
              pluralCurrencyName(currency, locale),
              {},
              {}};
    // Finds where the number stands by formatting zero with and without the currency and searching
    // for one in the other: "0 €" splits into "" and " €". Both use the locale's own digits, so
    // the search also works where zero is not written "0".
    const QString zero = fromUnicode(impl.decimalFormatters[0][0].formatInt(0, status).toString(status));
    const QString around = fromUnicode(impl.wholeFormatter.formatInt(0, status).toString(status));
    const qsizetype at = around.indexOf(zero);
    // ICU calls do nothing once the status they are given has failed, so this one test covers both
    // conversions above.
    if (U_FAILURE(status) || zero.isEmpty() || at < 0)
        return;
    impl.beforeNumber = around.left(at);
    impl.afterNumber = around.mid(at + zero.size());
    // Assigned last, so a half-built Impl is never visible to the methods.
    m_impl = std::make_unique<const Impl>(std::move(impl));
}

// Defined here because deleting an Impl needs its full type.
MoneyFormatter::~MoneyFormatter() = default;

// The ICU text has no sign, so a negative value gets parentheses: -12.5 reads ($12.50). Even
// -0.001 would be bracketed, which is why full() zeroes such values first.
std::optional<QString> MoneyFormatter::format(double value) const
{
    if (!m_impl)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = m_impl->formatter.formatDouble(value, status).toString(status);
    if (U_FAILURE(status))
        return std::nullopt;
    if (value < 0)
        return QLatin1Char('(') + fromUnicode(text) + QLatin1Char(')');
    return fromUnicode(text);
}

// Never shows a sign, so a negative argument would read as positive. An empty text counts as a
// failure and sends the caller to its fallback.
std::optional<QString> MoneyFormatter::formatWhole(double wholeMagnitude) const
{
    if (!m_impl)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = m_impl->wholeFormatter.formatDouble(wholeMagnitude, status).toString(status);
    if (U_FAILURE(status) || text.isEmpty())
        return std::nullopt;
    return fromUnicode(text);
}

QString MoneyFormatter::decimal(double value, int maximumFraction, bool grouped) const
{
    // The bounds guard the array index, as formatters exist for 0 and 1 decimals only. Other
    // counts use Qt's plain digits, without grouping and padded to the full count.
    if (m_impl && (maximumFraction == 0 || maximumFraction == 1)) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::UnicodeString text =
            m_impl->decimalFormatters[std::size_t(maximumFraction)][grouped ? 1 : 0].formatDouble(value, status).toString(status);
        if (U_SUCCESS(status) && !text.isEmpty())
            return fromUnicode(text);
    }
    return QString::number(value, 'f', maximumFraction);
}

// Wraps an already formatted number, unit letter included: "12K" becomes "$12K" or "12K €". A sign
// or bracket belongs outside the result.
QString MoneyFormatter::withCurrency(const QString &number) const
{
    if (!m_impl)
        return QLatin1Char('$') + number;
    return m_impl->beforeNumber + number + m_impl->afterNumber;
}

QString MoneyFormatter::currencyCode() const
{
    return m_impl ? m_impl->currencyCode : QString();
}

QString MoneyFormatter::currencyName() const
{
    return m_impl ? m_impl->currencyName : QString();
}

namespace MoneyText {

// ICU calls the C and POSIX locales en_US_POSIX, which writes numbers without grouping; plain
// en_US brings the separators back.
std::string appLocaleId()
{
    const std::string id = icu::Locale::getDefault().getName();
    return id == "en_US_POSIX" ? std::string("en_US") : id;
}

// The locale is read at the first call, so a later change of ICU's default does not alter this
// formatter.
const MoneyFormatter &sharedFormatter()
{
    // Immutable once built; a function-local static makes the first use thread-safe.
    static const MoneyFormatter formatter(appLocaleId());
    return formatter;
}

QString full(double amount, const MoneyFormatter &formatter)
{
    // Without this, -0.004 would read ($0.00).
    const double value = std::fabs(amount) < halfCent ? 0.0 : amount;
    return formatter.format(value).value_or(zeroFallback());
}

// The word carries the direction, so the figure is always the magnitude: -12.5 reads "spent
// $12.50". Amounts under half a cent get the bare zero text.
QString receivedOrSpent(double amount, const MoneyFormatter &formatter)
{
    const double magnitude = std::fabs(amount);
    const QString text = formatter.format(magnitude < halfCent ? 0.0 : magnitude).value_or(zeroFallback());
    if (amount >= halfCent)
        return MoneyTextTr::tr("received %1").arg(text);
    if (amount <= -halfCent)
        return MoneyTextTr::tr("spent %1").arg(text);
    return text;
}

QString wholeMagnitude(double amount, const MoneyFormatter &formatter)
{
    return dollars(amount, formatter);
}

// The sign depends on the rounded value: -1,234.5 reads −$1,235, while 0.4 and -0.4 both read $0.
QString signedWhole(double amount, const MoneyFormatter &formatter)
{
    const qint64 magnitude = roundedMagnitude(amount);
    const QString text = dollars(double(magnitude), formatter);
    if (magnitude == 0)
        return text;
    return (amount > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + text;
}

// Halves round up, towards zero for negatives: -2.5 reads ($2), -0.5 reads $0.
QString whole(double amount, const MoneyFormatter &formatter)
{
    double rounded = std::floor(amount + 0.5);
    // Written as a negated test so that NaN also becomes 0; it turns a negative zero into a plain
    // one too.
    if (!(std::fabs(rounded) >= 1))
        rounded = 0;
    const QString body = dollars(std::fabs(rounded), formatter);
    return rounded < 0 ? QLatin1Char('(') + body + QLatin1Char(')') : body;
}

// The unit is picked from the unrounded magnitude, largest first: -1,500 reads -$1.5K and 250,000
// reads $250K.
QString compact(double amount, const MoneyFormatter &formatter)
{
    if (std::isnan(amount))
        return formatter.withCurrency(QStringLiteral("—"));
    const double magnitude = std::fabs(amount);
    const QString sign = amount < 0 ? QStringLiteral("-") : QString();
    if (magnitude >= 1'000'000)
        return compactScaled(sign, magnitude, 1'000'000, millions, formatter);
    if (magnitude >= 1'000)
        return compactScaled(sign, magnitude, 1'000, thousands, formatter);
    // std::round takes halves away from zero.
    return sign + formatter.withCurrency(formatter.decimal(std::round(magnitude), 0));
}

// Negatives are bracketed here, not signed as in compact(): -12,345 reads ($12K).
QString compactWhole(double amount, const MoneyFormatter &formatter)
{
    return bracketed(amount, [&formatter](double magnitude) { return compactWholeMagnitude(magnitude, formatter); });
}

// Halves go away from zero, unlike in whole(): -2.5 reads ($3) here and ($2) there. The second
// test keeps -0.4 from reading ($0).
QString formatWholeMoney(double amount, const MoneyFormatter &formatter)
{
    const QString text = wholeMagnitude(amount, formatter);
    if (amount < 0 && roundedMagnitude(amount) > 0)
        return QLatin1Char('(') + text + QLatin1Char(')');
    return text;
}

QString approximateWholeMoney(double amount, const MoneyFormatter &formatter)
{
    return QStringLiteral("\u2248 ") + formatWholeMoney(amount, formatter);
}

// Only gains need a sign added, as full() already brackets losses.
QString signedCurrencyText(double amount, const MoneyFormatter &formatter)
{
    if (amount >= halfCent)
        return QLatin1Char('+') + full(amount, formatter);
    return full(amount, formatter);
}

// 12.4 reads +12% and -12.5 reads (13%); anything that rounds to zero reads 0% with no sign.
QString signedPercentText(double percent)
{
    if (!std::isfinite(percent))
        return QStringLiteral("0%");
    const double magnitude = std::round(std::fabs(percent)); // halves away from zero
    if (magnitude == 0)
        return QStringLiteral("0%");
    if (!fitsWholeNumber(magnitude))
        return unshowablePercent();
    const QString text = QString::number(qint64(magnitude)) + QLatin1Char('%');
    return percent < 0 ? QLatin1Char('(') + text + QLatin1Char(')') : QLatin1Char('+') + text;
}

QString trendChangePercentLabel(double current, double comparison)
{
    if (!std::isfinite(current) || !std::isfinite(comparison))
        return unshowablePercent();
    // Nothing can be divided by a zero comparison, so a change from zero is worded instead.
    if (comparison == 0)
        return current != 0 ? MoneyTextTr::tr("New", "a change from nothing") : QStringLiteral("0%");
    // Dividing by the magnitude keeps the direction right for negative comparisons: from -100 to
    // -50 is 50 / 100, so +50%. Halves round up, so -12.5 becomes -12. A tiny comparison can push
    // the quotient past qint64 or to infinity, which the next test turns into a dash.
    const double change = std::floor((current - comparison) / std::fabs(comparison) * 100 + 0.5);
    if (!fitsWholeNumber(change))
        return unshowablePercent();
    const qint64 whole = qint64(change);
    if (whole == 0)
        return QStringLiteral("0%");
    const QString digits = QString::number(whole < 0 ? -whole : whole);
    return (whole > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + digits + QLatin1Char('%');
}

// Always "$" with a small k, whatever the locale. One decimal is kept for millions and below ten
// thousand: 1,234 reads $1.2k, 12,345 reads $12k, -2,500,000 reads -$2.5M.
QString trendAxisAmountLabel(double amount)
{
    if (!std::isfinite(amount))
        return QStringLiteral("$—");
    const double magnitude = std::fabs(amount);
    const QString sign = amount < 0 ? QStringLiteral("-$") : QStringLiteral("$");
    if (magnitude >= 1'000'000)
        return sign + oneDecimal(magnitude / 1'000'000) + QLatin1Char('M');
    if (magnitude >= 10'000)
        return sign + QString::number(qint64(std::round(magnitude / 1'000))) + QLatin1Char('k');
    if (magnitude >= 1'000)
        return sign + oneDecimal(magnitude / 1'000) + QLatin1Char('k');
    return sign + QString::number(qint64(std::round(magnitude)));
}

QString wholePercent(double percent)
{
    if (!std::isfinite(percent))
        return QStringLiteral("—");
    const double rounded = std::round(percent);
    // The result has no percent sign. -0.4 rounds to negative zero, which equals 0 and is
    // replaced, so it reads "0" and not "-0".
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 0);
}

QString formatMoney(double amount, const MoneyFormatter &formatter)
{
    // The negated test sends NaN to the zero text along with amounts under half a cent.
    if (!(std::fabs(amount) >= halfCent))
        return full(0, formatter);
    // full() gets the magnitude, so it adds no brackets and the sign stands alone: -12.5 reads
    // −$12.50.
    return (amount > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + full(std::fabs(amount), formatter);
}

QString oneDecimalText(double number)
{
    if (!std::isfinite(number))
        return QStringLiteral("0");
    // Rounding here, before printing, decides the halves: 2.25 becomes 2.3, where "%.1f" alone
    // would give 2.2. A whole result drops its decimal, so 2.04 reads "2".
    double tenths = std::round(number * 10) / 10; // halves away from zero
    if (tenths == 0)
        tenths = 0; // no negative zero
    if (tenths == std::floor(tenths))
        return QString::number(tenths, 'f', 0);
    return oneDecimal(tenths);
}

// Brackets negatives, and whole units lose their decimal: 1,500 reads $1.5K and -2,000,000 reads
// ($2M).
QString formatAxisMoney(double amount)
{
    if (!std::isfinite(amount))
        return QStringLiteral("$0");
    const double magnitude = std::fabs(amount);
    QString text;
    if (magnitude >= 1'000'000)
        text = QLatin1Char('$') + oneDecimalText(magnitude / 1'000'000) + QLatin1Char('M');
    else if (magnitude >= 1'000)
        text = QLatin1Char('$') + oneDecimalText(magnitude / 1'000) + QLatin1Char('K');
    else
        text = QLatin1Char('$') + oneDecimalText(magnitude);
    return amount < 0 ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

QString percentText(double percent)
{
    const double magnitude = std::fabs(percent);
    if (!std::isfinite(magnitude))
        return QStringLiteral("0%");
    if (magnitude >= 10)
        return QString::number(std::round(magnitude), 'f', 0) + QLatin1Char('%');
    return oneDecimal(magnitude) + QLatin1Char('%');
}

} // namespace MoneyText

} // namespace fenlark::ui
