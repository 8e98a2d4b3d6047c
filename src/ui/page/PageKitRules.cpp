/*
 * Decides what the page kit's bars, option lists, checkboxes, money figures and colours show. The
 * functions in `page` hold the logic on C++ types, with std::optional for "none"; the PageKitRules
 * methods are the QML side, which turns ints into enums, an out-of-range tone into none and a
 * missing position into -1. Fraction, tone and accessibility text all go through `pace`, so a bar
 * and its spoken value follow the same thresholds. Nothing here keeps state, so the calls need no
 * order.
 */
#include "ui/page/PageKitRules.h"

#include "ui/MoneyText.h"
#include "ui/kit/ColorMath.h"

#include <QCoreApplication>

#include <QMetaType>

#include <algorithm>
#include <cmath>

namespace fenlark::ui {

namespace page {

namespace {

constexpr double kNearBudget = 0.9;
constexpr double kHeaderBand = 28;

// Lists the types that `sameValue` compares by value; a bool or a text is not among them and must
// match in type.
bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

PagePace pace(double value, double max, std::optional<PageTone> tone)
{
    PagePace result;
    // Keeps the division away from a zero, negative, infinite or not-a-number maximum; the result
    // then stays at fraction 0 and muted unless a tone was given.
    if (max > 0 && std::isfinite(max)) {
        const double ratio = value / max;
        // std::clamp would pass a not-a-number ratio through, so it is caught first. A value of
        // 120 against 100 fills the bar to 1, and a negative value leaves it empty.
        result.fraction = std::isnan(ratio) ? 0 : std::clamp(ratio, 0.0, 1.0);
        // Tests the unclamped ratio, as the clamped fraction can't tell full from over. Exactly
        // 100 of 100 is therefore a warning, and 101 of 100 is negative.
        if (ratio > 1)
            result.tone = PageTone::Negative;
        else if (ratio >= kNearBudget)
            result.tone = PageTone::Warning;
        else
            result.tone = PageTone::Positive;
    }
    if (tone)
        result.tone = *tone;
    return result;
}

QString paceAccessibilityValue(double value, double max, std::optional<PageTone> tone, const QString &valueText)
{
    if (tone)
        return valueText;
    // Asks for the automatic tone by passing none; given tones have already returned above, so the
    // suffix describes the figures and not a caller's choice of colour.
    switch (pace(value, max).tone) {
    case PageTone::Warning:
        return valueText + QStringLiteral(", near budget");
    case PageTone::Negative:
        return valueText + QStringLiteral(", over budget");
    default:
        return valueText;
    }
}

double leadingFillWidth(double width, double fraction)
{
    // The negated comparisons also reject a width that is not a number. A bar 200 wide at 0.25
    // gets a fill of 50, and a fraction above 1 gets the full 200.
    if (std::isnan(fraction) || !(fraction > 0) || !(width > 0))
        return 0;
    if (fraction > 1)
        return width;
    return width * fraction;
}

double leadingFillRadius(double filledWidth, double cornerRadius)
{
    if (!(filledWidth > 0))
        return 0;
    // A fill 6 wide with a corner radius of 4 gets 3, half its width; a negative corner radius
    // becomes 0.
    return std::max(0.0, std::min(filledWidth / 2, cornerRadius));
}

double sectionHeaderMinHeight(double topPadding)
{
    // The padding counts towards the band: 10 of padding leaves 18, and 28 or more leaves 0.
    return std::max(0.0, kHeaderBand - topPadding);
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    // QML may deliver the same number as an int or a double, so 3 and 3.0 must match here before
    // the type check below would tell them apart.
    if (isNumber(a) && isNumber(b))
        return a.toDouble() == b.toDouble();
    if (a.typeId() != b.typeId())
        return false;
    return a == b;
}

std::optional<int> stepSelection(const QVariantList &values, const QVariant &selection, int delta)
{
    const auto found = std::find_if(values.begin(), values.end(),
                                    [&](const QVariant &value) { return sameValue(value, selection); });
    // An empty list ends here too, so `count` below is at least 1 and the remainder never divides
    // by zero.
    if (found == values.end())
        return std::nullopt;
    const auto count = static_cast<int>(values.size());
    const auto position = static_cast<int>(found - values.begin());
    // The remainder of a negative number is negative in C++, so `count` is added and the remainder
    // taken again. With three options, a step of -1 from position 0 gives -1, then 2; a step of +1
    // from position 2 gives 3, then 0.
    return ((position + delta) % count + count) % count;
}

QString moneyText(PageMoneyStyle style, double amount)
{
    switch (style) {
    // Leaves the switch for the full text at the end, where a value outside the enum also arrives,
    // since QML hands the style over as a plain int.
    case PageMoneyStyle::Full:
        break;
    case PageMoneyStyle::Whole:
        return MoneyText::formatWholeMoney(amount);
    case PageMoneyStyle::ApproximateWhole:
        return MoneyText::approximateWholeMoney(amount);
    case PageMoneyStyle::SignedFull:
        return MoneyText::signedCurrencyText(amount);
    case PageMoneyStyle::Headline:
        return MoneyText::formatMoney(amount);
    }
    return MoneyText::full(amount);
}

QString monthLoadingText(const QString &monthName)
{
    return QCoreApplication::translate("MonthLoadingNote", "Loading %1\u2026").arg(monthName);
}

CheckboxMark checkboxMark(bool isOn, bool isMixed)
{
    if (isOn)
        return CheckboxMark::Check;
    return isMixed ? CheckboxMark::Bar : CheckboxMark::None;
}

QString checkboxValue(bool isOn, bool isMixed)
{
    switch (checkboxMark(isOn, isMixed)) {
    case CheckboxMark::Check:
        return QCoreApplication::translate("PageCheckbox", "Checked");
    case CheckboxMark::Bar:
        return QCoreApplication::translate("PageCheckbox", "Mixed");
    case CheckboxMark::None:
        break;
    }
    return QCoreApplication::translate("PageCheckbox", "Unchecked");
}

QColor hexColor(const QString &hex, const QColor &fallback)
{
    return kit::colorFromHex(hex, kit::HexDigits::ThreeOrSix).value_or(fallback);
}

} // namespace page

std::optional<PageTone> PageKitRules::givenTone(int tone)
{
    // Relies on Muted being the first and Warning the last PageTone; a tone added outside these
    // ends would be read as none given.
    if (tone < int(PageTone::Muted) || tone > int(PageTone::Warning))
        return std::nullopt;
    return static_cast<PageTone>(tone);
}

qreal PageKitRules::paceFraction(qreal value, qreal max) const
{
    return page::pace(value, max).fraction;
}

int PageKitRules::paceTone(qreal value, qreal max, int tone) const
{
    return int(page::pace(value, max, givenTone(tone)).tone);
}

QString PageKitRules::paceAccessibilityValue(qreal value, qreal max, int tone, const QString &valueText) const
{
    return page::paceAccessibilityValue(value, max, givenTone(tone), valueText);
}

qreal PageKitRules::leadingFillWidth(qreal width, qreal fraction) const
{
    return page::leadingFillWidth(width, fraction);
}

qreal PageKitRules::leadingFillRadius(qreal filledWidth, qreal cornerRadius) const
{
    return page::leadingFillRadius(filledWidth, cornerRadius);
}

qreal PageKitRules::sectionHeaderMinHeight(qreal topPadding) const
{
    return page::sectionHeaderMinHeight(topPadding);
}

int PageKitRules::stepSelection(const QVariantList &options, const QVariant &selection, int delta) const
{
    QVariantList values;
    values.reserve(options.size());
    for (const QVariant &option : options)
        values.append(option.toMap().value(QStringLiteral("value")));
    // An option without a "value" entry still adds an invalid value above, so positions in
    // `values` match those in `options` and the result can index either.
    return page::stepSelection(values, selection, delta).value_or(-1);
}

bool PageKitRules::sameValue(const QVariant &a, const QVariant &b) const
{
    return page::sameValue(a, b);
}

int PageKitRules::toneNamed(const QString &name) const
{
    if (name == u"positive")
        return int(PageTone::Positive);
    if (name == u"negative")
        return int(PageTone::Negative);
    if (name == u"warning")
        return int(PageTone::Warning);
    return int(PageTone::Muted);
}

QString PageKitRules::moneyText(int style, qreal amount) const
{
    return page::moneyText(PageMoneyStyle(style), amount);
}

QString PageKitRules::monthLoadingText(const QString &monthName) const
{
    return page::monthLoadingText(monthName);
}

PageKitRules::CheckboxMark PageKitRules::checkboxMark(bool isOn, bool isMixed) const
{
    // The cast holds because the QML enum takes its numbers from the one in `page`.
    return CheckboxMark(page::checkboxMark(isOn, isMixed));
}

QString PageKitRules::checkboxValue(bool isOn, bool isMixed) const
{
    return page::checkboxValue(isOn, isMixed);
}

QColor PageKitRules::hexColor(const QString &hex, const QColor &fallback) const
{
    return page::hexColor(hex, fallback);
}

QString PageKitRules::iconButtonTooltip(const QString &tooltip, const QString &label) const
{
    return tooltip.isEmpty() ? label : tooltip;
}

} // namespace fenlark::ui
