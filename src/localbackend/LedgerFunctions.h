#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// The transactions page's functions: the search over the whole history, the compact per-row meta,
// the bulk category change, marking as transfers and its undo, and new tags.
// Every id a call names, nested ones too, must belong to the caller's household (else NOT_FOUND
// and nothing is written); every write needs a role that may write (else FORBIDDEN). Lists and
// texts are capped.
void registerLedgerFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
