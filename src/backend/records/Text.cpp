#include "backend/records/Text.h"

#include <ostream>

namespace fenlark::records {

std::ostream &operator<<(std::ostream &stream, const Text &text)
{
    return stream << text.view();
}

} // namespace fenlark::records
