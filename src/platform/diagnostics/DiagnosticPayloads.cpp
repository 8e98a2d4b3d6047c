/*
 * Defines both interfaces' virtual destructors out of line, beside no other logic.
 */
#include "platform/diagnostics/DiagnosticPayloads.h"

namespace fenlark::diagnostics {

PayloadSubscriber::~PayloadSubscriber() = default;
PayloadSource::~PayloadSource() = default;

} // namespace fenlark::diagnostics
