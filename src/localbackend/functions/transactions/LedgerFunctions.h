#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// The transactions feature's functions: the ledger's pages and single rows, the categories, groups
// and tags they name, the edit and delete of one row, the search over the whole history, the
// compact per-row meta, the bulk category change, marking as transfers and its undo, and the
// household's tags (made, renamed and recoloured, deleted from every row that carries them).
// Every id a call names, nested ones too, must belong to the caller's household (else NOT_FOUND
// and nothing is written); every write needs a role that may write (else FORBIDDEN). Lists and
// texts are capped.
void registerLedgerFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
