/*
 * Gives the abstract class's virtual destructor its one out-of-line definition.
 */
#include "app/welcome/HostedAuthentication.h"

namespace fenlark::app {

HostedAuthentication::~HostedAuthentication() = default;

} // namespace fenlark::app
