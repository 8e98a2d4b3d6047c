// The record of bank links other features decode: the answer of an exchange.
#include "backend/records/RecordTypeCodec.h"

#include "features/bankconnections/exports/ExchangeResult.h"

using namespace fenlark::bankconnections;

namespace fenlark::records {

FENLARK_RECORD_TYPE(ExchangeResult)

} // namespace fenlark::records
