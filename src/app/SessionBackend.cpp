/*
 * Gives the abstract session backend its out-of-line destructor.
 */
#include "app/SessionBackend.h"

namespace fenlark::app {

SessionBackend::~SessionBackend() = default;

} // namespace fenlark::app
