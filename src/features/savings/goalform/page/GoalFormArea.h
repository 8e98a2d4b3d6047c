#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::savings::goalform {

namespace areas {
Q_NAMESPACE
QML_NAMED_ELEMENT(GoalFormArea)

// The one expandable area of the goal form that is open: the account list, the target day's
// calendar, or one of the savings plan's pickers.
enum class Area { None, Account, Date, Cadence, StartDate, Style };
Q_ENUM_NS(Area)
} // namespace areas

using areas::Area;

constexpr bool isPlanPicker(Area area)
{
    return area == Area::Cadence || area == Area::StartDate || area == Area::Style;
}

// The area after a click on `area`'s header: closed when it was the open one, else it alone.
constexpr Area toggled(Area open, Area area)
{
    return open == area ? Area::None : area;
}

} // namespace fenlark::savings::goalform
