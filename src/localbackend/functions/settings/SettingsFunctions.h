#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// The signed-in user's own settings: the profile (name, e-mail, pictures, appearance choice,
// deletion dates and the admin flags), the appearance choice, and the scheduling and
// cancelling of the account's deletion. The stand-in deletes nothing: it only keeps the dates.
void registerSettingsFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
