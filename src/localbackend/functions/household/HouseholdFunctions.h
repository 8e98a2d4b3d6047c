#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// The household bootstrap: the signed-in person's household (set up or the demo claimed), its
// default categories, and the activity heartbeat.
void registerHouseholdFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
