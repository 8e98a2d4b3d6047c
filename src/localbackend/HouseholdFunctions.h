#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// The household's data functions the app reads at start-up (accounts, categories, budgets,
// transactions, review inbox, ...), the signed-in person's profile, the household bootstrap, and
// the simple transaction writes.
// Every read is limited to the caller's household; every write checks that the documents it
// touches belong to that household and that the caller's role may write.
void registerHouseholdFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
