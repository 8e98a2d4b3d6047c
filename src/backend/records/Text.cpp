/*
 * Streams both text types through their string_view, so width and fill apply as for a std::string.
 */
#include "backend/records/Text.h"

#include "backend/records/SharedText.h"

#include <ostream>

namespace fenlark::records {

std::ostream &operator<<(std::ostream &stream, const Text &text)
{
    return stream << text.view();
}

std::ostream &operator<<(std::ostream &stream, const SharedText &text)
{
    return stream << text.view();
}

} // namespace fenlark::records
