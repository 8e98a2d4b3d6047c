#pragma once

#include <QString>

#include <string_view>

namespace fenlark::records {

// A record's text (UTF-8, as the backend sends it) for Qt.
inline QString qstr(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace fenlark::records
