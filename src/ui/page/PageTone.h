#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::dashboard {

namespace tone {
Q_NAMESPACE
QML_NAMED_ELEMENT(DashTone)

// The tone of a dashboard row, pill, icon or attention item, in this order; its colours are in
// the dashboard palette. QML passes it as an int (DashTone.Negative).
enum class DashTone { Muted, Positive, Negative, Warning };
Q_ENUM_NS(DashTone)
} // namespace tone

using tone::DashTone;

} // namespace fenlark::dashboard
