#pragma once

#include "ui/page/PageMoneyStyle.h"
#include "ui/page/PageTone.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace fenlark::ui {

// What the pace bar shows for a value against a maximum.
struct PagePace
{
    double fraction = 0;
    PageTone tone = PageTone::Muted;

    bool operator==(const PagePace &) const = default;
};

// The rules of the page kit, as plain functions.
namespace page {

// Fraction clamped to 0 ... 1 and the automatic tone (negative over the maximum, warning from
// 90 %, positive below); a maximum that is not above zero and finite gives 0 and muted. A
// given tone replaces the automatic one.
PagePace pace(double value, double max, std::optional<PageTone> tone = std::nullopt);
// The value text, with ", near budget" or ", over budget" only when the tone is automatic.
QString paceAccessibilityValue(double value, double max, std::optional<PageTone> tone, const QString &valueText);

// Width of the leading fill in a bar `width` wide; 0 for a fraction that is not a number.
double leadingFillWidth(double width, double fraction);
// Its corner radius: never more than half its width, so a short fill is a pill.
double leadingFillRadius(double filledWidth, double cornerRadius);

// Least height of a section's header band below its top padding.
double sectionHeaderMinHeight(double topPadding);

// Position of the option after an arrow-key step from the selection (the first option equal to
// it), wrapping at both ends; none when no option equals the selection.
std::optional<int> stepSelection(const QVariantList &values, const QVariant &selection, int delta);

// Option values compare as QML sees them: numbers by value, other values by type and value.
bool sameValue(const QVariant &a, const QVariant &b);

// The money text of a counting figure in its style; an unknown style is the full text.
QString moneyText(PageMoneyStyle style, double amount);
// The header's note while another month's figures are still shown: "Loading March…".
QString monthLoadingText(const QString &monthName);

// The checkbox's mark: on wins over mixed.
enum class CheckboxMark { None, Check, Bar };
CheckboxMark checkboxMark(bool isOn, bool isMixed);
// What accessibility reads for it: "Checked", "Mixed" or "Unchecked".
QString checkboxValue(bool isOn, bool isMixed);
// A colour the backend stores as text: three or six hex digits, one "#" in front allowed;
// `fallback` otherwise.
QColor hexColor(const QString &hex, const QColor &fallback);

} // namespace page

// The same rules for the kit's QML components (tone -1 means none given).
class PageKitRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class CheckboxMark { None = int(page::CheckboxMark::None), Check = int(page::CheckboxMark::Check), Bar = int(page::CheckboxMark::Bar) };
    Q_ENUM(CheckboxMark)

    using QObject::QObject;

    Q_INVOKABLE qreal paceFraction(qreal value, qreal max) const;
    Q_INVOKABLE int paceTone(qreal value, qreal max, int tone) const;
    Q_INVOKABLE QString paceAccessibilityValue(qreal value, qreal max, int tone, const QString &valueText) const;
    Q_INVOKABLE qreal leadingFillWidth(qreal width, qreal fraction) const;
    Q_INVOKABLE qreal leadingFillRadius(qreal filledWidth, qreal cornerRadius) const;
    Q_INVOKABLE qreal sectionHeaderMinHeight(qreal topPadding) const;
    // -1 when the key press is not handled.
    Q_INVOKABLE int stepSelection(const QVariantList &options, const QVariant &selection, int delta) const;
    Q_INVOKABLE bool sameValue(const QVariant &a, const QVariant &b) const;
    // A tone name the view models give ("positive", "negative", "warning") as a PageTone value;
    // any other name is muted.
    Q_INVOKABLE int toneNamed(const QString &name) const;
    // A PageMoneyStyle value's text of the amount.
    Q_INVOKABLE QString moneyText(int style, qreal amount) const;
    Q_INVOKABLE QString monthLoadingText(const QString &monthName) const;
    Q_INVOKABLE fenlark::ui::PageKitRules::CheckboxMark checkboxMark(bool isOn, bool isMixed) const;
    Q_INVOKABLE QString checkboxValue(bool isOn, bool isMixed) const;
    Q_INVOKABLE QColor hexColor(const QString &hex, const QColor &fallback) const;
    // The tooltip when there is one, else the label.
    Q_INVOKABLE QString iconButtonTooltip(const QString &tooltip, const QString &label) const;

private:
    static std::optional<PageTone> givenTone(int tone);
};

} // namespace fenlark::ui
