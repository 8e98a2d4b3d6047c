/*
 * Maps the plain values given to small controls to what they show, keeping no state. The
 * checkbox's spoken value is derived from its mark, so the two cannot disagree.
 */
#include "InboxKitRules.h"

#include "ui/kit/ColorMath.h"

#include <QCoreApplication>

namespace fenlark::inbox {

InboxKitRules::CheckboxMark InboxKitRules::checkboxMark(bool isOn, bool isMixed)
{
    if (isOn)
        return CheckboxMark::Check;
    return isMixed ? CheckboxMark::Bar : CheckboxMark::None;
}

QString InboxKitRules::checkboxValue(bool isOn, bool isMixed)
{
    switch (checkboxMark(isOn, isMixed)) {
    case CheckboxMark::Check:
        return QCoreApplication::translate("InboxKit", "Checked");
    case CheckboxMark::Bar:
        return QCoreApplication::translate("InboxKit", "Mixed");
    case CheckboxMark::None:
        // Leaves the switch for the return below, so the function has a result on every path, even
        // for a value outside the enum.
        break;
    }
    return QCoreApplication::translate("InboxKit", "Unchecked");
}

QString InboxKitRules::iconButtonTooltip(const QString &tooltip, const QString &label)
{
    return tooltip.isEmpty() ? label : tooltip;
}

bool InboxKitRules::glyphShowsEmoji(const QString &icon)
{
    return !icon.isEmpty();
}

QColor InboxKitRules::glyphColor(const QString &hex, const QColor &fallback)
{
    return ui::kit::colorFromHex(hex, ui::kit::HexDigits::ThreeOrSix).value_or(fallback);
}

} // namespace fenlark::inbox
