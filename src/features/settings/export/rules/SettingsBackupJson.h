#pragma once

#include "features/settings/export/records/SettingsJSONValue.h"

#include <string>

namespace fenlark::settings {

// The JSON backup document: two-space indentation, " : " between key and value, object keys in
// ascending order at every level, forward slashes escaped. Whole numbers below 2^53 are
// written as integers, other numbers in their shortest form.
std::string settingsBackupJSON(const SettingsJSONValue &payload);

} // namespace fenlark::settings
