#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// Where a dropdown panel goes relative to its trigger.
namespace DropdownAlignment {
Q_NAMESPACE
QML_ELEMENT

enum Value : quint8 {
    Trailing, // right edges aligned, below or above the trigger
    Leading,  // left edges aligned, below or above
    Beside,   // to the right, bottom edges aligned, growing upward
    Center,   // centred under or over the trigger
};
Q_ENUM_NS(Value)

} // namespace DropdownAlignment

} // namespace fenlark::ui
