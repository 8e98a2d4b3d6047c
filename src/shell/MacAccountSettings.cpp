/*
 * Defines the destructor out of line, with the default behaviour.
 */
#include "shell/MacAccountSettings.h"

namespace fenlark::shell {

MacAccountSettings::~MacAccountSettings() = default;

} // namespace fenlark::shell
