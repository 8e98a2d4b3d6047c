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

struct MoneyTextTr
{
    Q_DECLARE_TR_FUNCTIONS(MoneyText)
};

constexpr double halfCent = 0.005;
constexpr double largestWhole = 1e15;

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
    return qint64(std::round(std::min(magnitude, largestWhole)));
}

// Making a formatter reads the locale's data (some 15 µs); a page writes hundreds of figures
// a rebuild, so each thread keeps one per locale.
const icu::number::LocalizedNumberFormatter &wholeFormatter(const std::string &localeId)
{
    thread_local std::map<std::string, icu::number::LocalizedNumberFormatter> made;
    auto it = made.find(localeId);
    if (it == made.end())
        it = made.emplace(localeId, icu::number::NumberFormatter::withLocale(icu::Locale(localeId.c_str()))
                                        .precision(icu::number::Precision::integer())
                                        .grouping(UNUM_GROUPING_AUTO))
                 .first;
    return it->second;
}

QString groupedWhole(qint64 number, const std::string &localeId)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = wholeFormatter(localeId).formatInt(number, status).toString(status);
    if (U_FAILURE(status) || text.isEmpty())
        return QStringLiteral("0");
    return fromUnicode(text);
}

QString dollars(double wholeNumber)
{
    return QLatin1Char('$') + groupedWhole(roundedMagnitude(wholeNumber), "en_US");
}

QString bracketed(double amount, QString (*positive)(double))
{
    if (amount < 0 && std::round(-amount) != 0)
        return QLatin1Char('(') + positive(-amount) + QLatin1Char(')');
    return positive(std::abs(amount));
}

// Whole numbers strictly inside the signed 64-bit range, so the conversion is defined.
bool fitsWholeNumber(double whole)
{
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
    std::array<char, 400> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.1f", value);
    return QString::fromLatin1(buffer.data(), std::clamp(length, 0, int(buffer.size()) - 1));
}

QString compactWholeMagnitude(double magnitude)
{
    const double whole = std::round(magnitude);
    if (whole < 10000)
        return dollars(whole);
    const double thousands = std::round(magnitude / 1000);
    if (thousands < 1000)
        return dollars(thousands) + QLatin1Char('K');
    const double millions = magnitude / 1e6;
    const double tenths = std::round(millions * 10) / 10;
    if (millions < 9.95 && tenths != std::floor(tenths))
        return QStringLiteral("$%1M").arg(tenths, 0, 'f', 1);
    // Millions are plain digits, never grouped: 1,234,567,890 reads $1235M.
    return QStringLiteral("$%1M").arg(qint64(millions < 9.95 ? tenths : std::round(millions)));
}

QString wholeDollarMagnitude(double magnitude)
{
    return dollars(magnitude);
}

struct NumberFormatCloser
{
    void operator()(UNumberFormat *format) const { unum_close(format); }
};

// en_US decimal with up to `maximumFraction` digits, ties to even.
QString decimal(double value, int maximumFraction)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UNumberFormat, NumberFormatCloser> format(
        unum_open(UNUM_DECIMAL, nullptr, 0, "en_US", nullptr, &status));
    if (U_FAILURE(status))
        return QString::number(value, 'f', maximumFraction);
    unum_setAttribute(format.get(), UNUM_MIN_FRACTION_DIGITS, 0);
    unum_setAttribute(format.get(), UNUM_MAX_FRACTION_DIGITS, maximumFraction);
    unum_setAttribute(format.get(), UNUM_ROUNDING_MODE, UNUM_ROUND_HALFEVEN);
    std::array<UChar, 128> buffer{};
    const int32_t length =
        unum_formatDouble(format.get(), value, buffer.data(), int32_t(buffer.size()), nullptr, &status);
    if (U_FAILURE(status))
        return QString::number(value, 'f', maximumFraction);
    return QString(reinterpret_cast<const QChar *>(buffer.data()), length);
}

QString compactScaled(const QString &sign, double magnitude, double divisor, QChar suffix)
{
    const double scaled = magnitude / divisor;
    return sign + QLatin1Char('$') + decimal(scaled, scaled < 100 ? 1 : 0) + suffix;
}

} // namespace

struct MoneyFormatter::Impl
{
    icu::number::LocalizedNumberFormatter formatter;
    QString currencyCode;
    QString currencyName;
};

namespace {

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

MoneyFormatter::MoneyFormatter(const std::string &localeId, const std::string &currencyCode)
{
    const icu::Locale locale(localeId.c_str());
    UErrorCode status = U_ZERO_ERROR;
    UChar currency[4] = {};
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
    auto formatter = icu::number::NumberFormatter::withLocale(locale)
                         .unit(unit)
                         .precision(icu::number::Precision::fixedFraction(2))
                         .roundingMode(UNUM_ROUND_HALFUP) // ties away from zero
                         .sign(UNUM_SIGN_NEVER);          // the sign becomes parentheses below
    m_impl = std::make_unique<const Impl>(Impl{std::move(formatter), QString(reinterpret_cast<const QChar *>(currency), 3),
                                               pluralCurrencyName(currency, locale)});
}

MoneyFormatter::~MoneyFormatter() = default;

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

QString MoneyFormatter::currencyCode() const
{
    return m_impl ? m_impl->currencyCode : QString();
}

QString MoneyFormatter::currencyName() const
{
    return m_impl ? m_impl->currencyName : QString();
}

namespace MoneyText {

std::string appLocaleId()
{
    const std::string id = icu::Locale::getDefault().getName();
    return id == "en_US_POSIX" ? std::string("en_US") : id;
}

const MoneyFormatter &sharedFormatter()
{
    // Immutable once built; a function-local static makes the first use thread-safe.
    static const MoneyFormatter formatter(appLocaleId());
    return formatter;
}

QString full(double amount, const MoneyFormatter &formatter)
{
    const double value = std::fabs(amount) < halfCent ? 0.0 : amount;
    return formatter.format(value).value_or(zeroFallback());
}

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

QString wholeMagnitude(double amount, const std::string &localeId)
{
    return QLatin1Char('$') + groupedWhole(roundedMagnitude(amount), localeId);
}

QString signedWhole(double amount, const std::string &localeId)
{
    const qint64 magnitude = roundedMagnitude(amount);
    const QString text = QLatin1Char('$') + groupedWhole(magnitude, localeId);
    if (magnitude == 0)
        return text;
    return (amount > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + text;
}

// Halves round up, towards zero for negatives: -2.5 reads ($2), -0.5 reads $0.
QString whole(double amount)
{
    double rounded = std::floor(amount + 0.5);
    if (!(std::fabs(rounded) >= 1))
        rounded = 0;
    const QString body = wholeDollarMagnitude(std::fabs(rounded));
    return rounded < 0 ? QLatin1Char('(') + body + QLatin1Char(')') : body;
}

QString compact(double amount)
{
    if (std::isnan(amount))
        return QStringLiteral("$—");
    const double magnitude = std::fabs(amount);
    const QString sign = amount < 0 ? QStringLiteral("-") : QString();
    if (magnitude >= 1'000'000)
        return compactScaled(sign, magnitude, 1'000'000, QLatin1Char('M'));
    if (magnitude >= 1'000)
        return compactScaled(sign, magnitude, 1'000, QLatin1Char('K'));
    // std::round takes halves away from zero.
    return sign + QLatin1Char('$') + decimal(std::round(magnitude), 0);
}

QString compactWhole(double amount)
{
    return bracketed(amount, compactWholeMagnitude);
}

QString formatWholeMoney(double amount)
{
    const QString text = wholeMagnitude(amount, "en_US");
    if (amount < 0 && roundedMagnitude(amount) > 0)
        return QLatin1Char('(') + text + QLatin1Char(')');
    return text;
}

QString approximateWholeMoney(double amount)
{
    return QStringLiteral("\u2248 ") + formatWholeMoney(amount);
}

QString signedCurrencyText(double amount, const MoneyFormatter &formatter)
{
    if (amount >= halfCent)
        return QLatin1Char('+') + full(amount, formatter);
    return full(amount, formatter);
}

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
    if (comparison == 0)
        return current != 0 ? QStringLiteral("New") : QStringLiteral("0%");
    const double change = std::floor((current - comparison) / std::fabs(comparison) * 100 + 0.5);
    if (!fitsWholeNumber(change))
        return unshowablePercent();
    const qint64 whole = qint64(change);
    if (whole == 0)
        return QStringLiteral("0%");
    const QString digits = QString::number(whole < 0 ? -whole : whole);
    return (whole > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + digits + QLatin1Char('%');
}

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
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 0);
}

QString formatMoney(double amount, const MoneyFormatter &formatter)
{
    if (!(std::fabs(amount) >= halfCent))
        return full(0, formatter);
    return (amount > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + full(std::fabs(amount), formatter);
}

QString oneDecimalText(double number)
{
    if (!std::isfinite(number))
        return QStringLiteral("0");
    double tenths = std::round(number * 10) / 10; // halves away from zero
    if (tenths == 0)
        tenths = 0; // no negative zero
    if (tenths == std::floor(tenths))
        return QString::number(tenths, 'f', 0);
    return oneDecimal(tenths);
}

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
