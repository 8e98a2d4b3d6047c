#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::dashboard {

namespace tone {
Q_NAMESPACE
QML_NAMED_ELEMENT(MacDashTone)

// The tone of a dashboard row, pill, icon or attention item, in this order; its colours are in
// the dashboard palette. QML passes it as an int (MacDashTone.Negative).
enum class MacDashTone { Muted, Positive, Negative, Warning };
Q_ENUM_NS(MacDashTone)
} // namespace tone

using tone::MacDashTone;

} // namespace fenlark::dashboard
