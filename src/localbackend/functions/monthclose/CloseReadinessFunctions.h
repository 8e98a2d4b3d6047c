#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// What the month close asks before a close: the month to close next, what still blocks it, and
// the closed months whose figures changed since.
void registerCloseReadinessFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
