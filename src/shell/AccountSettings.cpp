#include "shell/AccountSettings.h"

namespace fenlark::shell {

AccountSettings::~AccountSettings() = default;

} // namespace fenlark::shell
