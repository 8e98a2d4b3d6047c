// Plain values, as results of the generic calls and in argument maps.
#include "backend/records/RecordTypeCodec.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::records {

FENLARK_RECORD_TYPE(std::string)
FENLARK_RECORD_TYPE(double)
FENLARK_RECORD_TYPE(bool)
FENLARK_RECORD_TYPE(std::int64_t)
FENLARK_RECORD_TYPE(Text)
FENLARK_RECORD_TYPE(std::optional<std::string>)
FENLARK_RECORD_TYPE(std::optional<double>)
FENLARK_RECORD_TYPE(std::optional<bool>)
FENLARK_RECORD_TYPE(std::vector<std::string>)
FENLARK_RECORD_TYPE(std::optional<std::vector<std::string>>)

} // namespace fenlark::records
