#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

namespace tone {
Q_NAMESPACE
QML_NAMED_ELEMENT(PageTone)

// The tone of a page row, pill, icon or attention item, in this order; its colours are in
// the page palette. QML passes it as an int (PageTone.Negative).
enum class PageTone { Muted, Positive, Negative, Warning };
Q_ENUM_NS(PageTone)
} // namespace tone

using tone::PageTone;

} // namespace fenlark::ui
