/*
 * Turns raw figures, dates and names of investments into display text. The number functions scale
 * and sometimes round their input, then pass its magnitude or value to formatNumber, which owns
 * the locale and a per-thread cache of ICU formatters; signs and percent signs are added around
 * the result by hand. Money and date texts are left to MoneyText and DateText. The name functions
 * work on code points and treat an empty text like an absent one.
 */
#include "ui/kit/FigureFormat.h"

#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QDate>
#include <QDateTime>
#include <QCoreApplication>

#include <unicode/unum.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace fenlark::ui::kit {

namespace {

// Free functions have no tr of their own; this lends securityDisplayName one, with FigureFormat as
// the translation context.
struct FigureTr
{
    Q_DECLARE_TR_FUNCTIONS(FigureFormat)
};

// The ICU id of the locale numbers follow, read once.
const std::string &numberLocale()
{
    // The id stays fixed for the life of the process, and the cached formatters are opened with
    // it, so a later locale change does not reach the numbers.
    static const std::string id = DateText::localeId().toStdString();
    return id;
}

constexpr QChar kMinus(0x2212);

// Lets unique_ptr close each formatter, which for the cached ones happens when their thread ends.
struct FigureFormatCloser
{
    void operator()(UNumberFormat *format) const { unum_close(format); }
};

QString fromUChars(const UChar *text, int32_t length)
{
    return QString(reinterpret_cast<const QChar *>(text), length);
}

// A decimal in the user's locale with `minimumFraction`...`maximumFraction` digits, ties to even.
// Opening a formatter costs far more than formatting, and list rows format hundreds of numbers:
// each thread keeps one per digit range.
QString formatNumber(double value, int minimumFraction, int maximumFraction)
{
    using Formatter = std::unique_ptr<UNumberFormat, FigureFormatCloser>;
    thread_local std::array<Formatter, 25> formatters;
    // Both counts are held to 0 to 4 for the index, which therefore runs from 0 to 24: digits 0
    // and 4 give slot 4, digits 1 and 1 give slot 6.
    const std::size_t slot = std::size_t(std::clamp(minimumFraction, 0, 4) * 5 + std::clamp(maximumFraction, 0, 4));
    UErrorCode status = U_ZERO_ERROR;
    if (!formatters[slot]) {
        Formatter made(unum_open(UNUM_DECIMAL, nullptr, 0, numberLocale().c_str(), nullptr, &status));
        if (U_FAILURE(status))
            return QString::number(value, 'f', maximumFraction);
        unum_setAttribute(made.get(), UNUM_MIN_FRACTION_DIGITS, minimumFraction);
        unum_setAttribute(made.get(), UNUM_MAX_FRACTION_DIGITS, maximumFraction);
        unum_setAttribute(made.get(), UNUM_ROUNDING_MODE, UNUM_ROUND_HALFEVEN);
        // Stored only once its attributes are set. A failed open leaves the slot empty, so the
        // next call tries again.
        formatters[slot] = std::move(made);
    }
    std::array<UChar, 128> buffer{};
    const int32_t length =
        unum_formatDouble(formatters[slot].get(), value, buffer.data(), int32_t(buffer.size()), nullptr, &status);
    // A text longer than the buffer also counts as a failure, so a huge value comes out in plain
    // digits without the locale's grouping.
    if (U_FAILURE(status))
        return QString::number(value, 'f', maximumFraction);
    return fromUChars(buffer.data(), length);
}

bool isLineBreak(uint c)
{
    return c == u'\n' || c == u'\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Line breaks are left out on purpose of the test: investmentAccountTypeLabel trims spaces and
// tabs but keeps a leading or trailing newline as part of the text.
bool isBlank(uint c)
{
    return QChar::isSpace(c) && !isLineBreak(c);
}

QString upperFirst(const QList<uint> &codePoints, qsizetype index)
{
    // Upper-casing may lengthen a character (ß), so it goes through QString.
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(&codePoints[index]), 1).toUpper();
}

} // namespace

QString percentText(double fraction)
{
    const double p = fraction * 100;
    // Without this a share of 0.0004, or 0.04 %, would round to 0% and look like nothing. Zero and
    // negative values go on to the formatter.
    if (p > 0 && p < 0.1)
        return QStringLiteral("<0.1%");
    return formatNumber(p, 0, 1) + QLatin1Char('%');
}

std::optional<QString> signedPercent(std::optional<double> fraction)
{
    // A missing, infinite or NaN change yields no text at all, unlike gainPercentText, which shows
    // a zero.
    if (!fraction || !std::isfinite(*fraction))
        return std::nullopt;
    const double x = *fraction * 100;
    const QString text = formatNumber(std::fabs(x), 1, 1);
    if (text == u"0.0")
        return text + QLatin1Char('%');
    return (x > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + text + QLatin1Char('%');
}

QString quantityText(double number)
{
    return formatNumber(number, 0, 4);
}

QString shortDate(const QString &text, bool withYear)
{
    const QDate date = DateText::dayOfKey(text);
    if (!date.isValid())
        return text;
    return withYear ? DateText::dayWithYear(date) : DateText::day(date);
}

QString monogram(const std::optional<QString> &firstName, const std::optional<QString> &secondName, bool isCash)
{
    if (isCash)
        return QStringLiteral("$");
    // With both names missing the result is therefore "U"; "?" is left for a name without a letter
    // or digit, such as "--". A first name that is not empty wins even then, and the second is not
    // tried.
    QString name = QStringLiteral("Unknown security");
    if (firstName && !firstName->isEmpty())
        name = *firstName;
    else if (secondName && !secondName->isEmpty())
        name = *secondName;
    // Code points keep a letter outside the 16-bit range whole, where single QChars would split it
    // in two.
    const QList<uint> codePoints = name.toUcs4();
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        if (QChar::isLetterOrNumber(codePoints[i]))
            return upperFirst(codePoints, i);
    }
    return QStringLiteral("?");
}

std::optional<QString> investmentAccountTypeLabel(const std::optional<QString> &type)
{
    if (!type)
        return std::nullopt;
    QList<uint> codePoints = type->toUcs4();
    qsizetype begin = 0;
    qsizetype end = codePoints.size();
    while (begin < end && isBlank(codePoints[begin]))
        ++begin;
    while (end > begin && isBlank(codePoints[end - 1]))
        --end;
    // The comparison below is exact, so the table's keys must be lower case: " Roth IRA " becomes
    // "roth ira" and matches.
    const QString key = QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints.constData()) + begin, end - begin).toLower();
    if (key.isEmpty())
        return std::nullopt;

    // The plan names a person reads; acronyms and plan numbers stay as they are in any language.
    static constexpr std::array<std::pair<std::u16string_view, const char *>, 13> labels{{
        {u"ira", "IRA"},
        {u"roth ira", "Roth IRA"},
        {u"roth", "Roth IRA"},
        {u"401k", "401(k)"},
        {u"403b", "403(b)"},
        {u"457b", "457(b)"},
        {u"529", QT_TRANSLATE_NOOP("InvestmentAccountType", "529 plan")},
        {u"hsa", "HSA"},
        {u"brokerage", QT_TRANSLATE_NOOP("InvestmentAccountType", "Brokerage")},
        {u"sep ira", "SEP IRA"},
        {u"simple ira", "SIMPLE IRA"},
        {u"pension", QT_TRANSLATE_NOOP("InvestmentAccountType", "Pension")},
        {u"non-taxable brokerage account", QT_TRANSLATE_NOOP("InvestmentAccountType", "Brokerage")},
    }};
    for (const auto &[match, label] : labels) {
        if (QStringView(key) == QStringView(match))
            return QCoreApplication::translate("InvestmentAccountType", label);
    }
    // The key is not empty here, so index 0 exists. The rest stays lower-cased: "Crypto WALLET"
    // becomes "Crypto wallet".
    const QList<uint> lowered = key.toUcs4();
    return upperFirst(lowered, 0) + QString::fromUcs4(reinterpret_cast<const char32_t *>(lowered.constData()) + 1, lowered.size() - 1);
}

QString securityDisplayName(const std::optional<QString> &ticker, const std::optional<QString> &name)
{
    if (ticker && !ticker->isEmpty())
        return *ticker;
    if (name && !name->isEmpty())
        return *name;
    return FigureTr::tr("Unknown security");
}

std::optional<QString> securitySecondaryName(const std::optional<QString> &ticker, const std::optional<QString> &name)
{
    if (!ticker || ticker->isEmpty() || !name || name->isEmpty())
        return std::nullopt;
    return *name;
}

QString weightText(double fraction)
{
    const double p = fraction * 100;
    if (p > 0 && p < 0.1)
        return QStringLiteral("<0.1%");
    // The count serves as minimum and maximum, which keeps a trailing zero: 4 gives 4.0% here but
    // 4% in percentText.
    const int digits = p < 10 ? 1 : 0;
    return formatNumber(p, digits, digits) + QLatin1Char('%');
}

QString gainPercentText(double fraction)
{
    // Rounding comes first so that the digit count and the sign follow the rounded value: 0.9996
    // becomes 1000 tenths, so p is 100 and the text +100%, not +100.0%.
    const double tenths = std::round(fraction * 1000);
    if (!std::isfinite(tenths))
        return formatNumber(0, 1, 1) + QLatin1Char('%');
    const double p = tenths / 10;
    const int digits = std::fabs(p) < 100 ? 1 : 0;
    const QString magnitude = formatNumber(std::fabs(p), digits, digits) + QLatin1Char('%');
    if (p > 0)
        return QLatin1Char('+') + magnitude;
    if (p < 0)
        return kMinus + magnitude;
    return magnitude;
}

QString signedMoneyText(double amount)
{
    // The sign is decided on whole cents, so −0.004 rounds to zero and shows no minus. Infinite
    // and NaN amounts also read as zero.
    const double cents = std::round(amount * 100);
    if (!std::isfinite(cents) || cents == 0)
        return MoneyText::full(0);
    const QString magnitude = MoneyText::full(std::fabs(cents) / 100);
    return (cents > 0 ? QString(QLatin1Char('+')) : QString(kMinus)) + magnitude;
}

QString timestampText(double epochMs)
{
    // The cast drops any fraction of a millisecond.
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(qint64(epochMs)).toLocalTime();
    return DateText::dayWithYearAtTime(moment);
}

} // namespace fenlark::ui::kit
