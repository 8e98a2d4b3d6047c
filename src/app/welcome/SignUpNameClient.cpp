/*
 * Holds the out-of-line destructor of the abstract client interface.
 */
#include "app/welcome/SignUpNameClient.h"

namespace fenlark::app {

SignUpNameClient::~SignUpNameClient() = default;

} // namespace fenlark::app
