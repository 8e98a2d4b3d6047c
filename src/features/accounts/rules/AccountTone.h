#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::accounts {

// The colour roles the accounts views draw texts, dots and badges in; the palette maps each to
// its light and dark colour.
namespace AccountTone {
Q_NAMESPACE
QML_ELEMENT

enum Value {
    Ink,
    Muted,
    Secondary,
    Gain,
    Loss,
    Positive,
    Warning,
    Negative,
    Neutral,
};
Q_ENUM_NS(Value)

} // namespace AccountTone

} // namespace fenlark::accounts
