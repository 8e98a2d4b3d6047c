#pragma once

#include <QByteArrayView>

namespace fenlark::localbackend {

// The Julian day of a "yyyy-MM-dd" key, as the category lines hold days; 0 for anything else.
qint64 julianOf(QByteArrayView key);

} // namespace fenlark::localbackend
