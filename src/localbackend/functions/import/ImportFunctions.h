#pragma once

#include <QDate>
#include <QString>

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;
class TokenAuthority;

// File imports: the household's recent imports, opening an import session, the rows of an
// accounts or a transactions file sent to it in batches, one import's record with its row
// errors and what it made, and rolling a transactions import back.
//
// An import is a document of "imports" holding its counts; each batch of rows it took is a
// document of "importBatches" under it (its "importId"), with the ids the batch made and the
// messages of the rows it refused, so that neither the history nor a batch ever carries the
// lists of a whole large file.
void registerImportFunctions(FunctionTable &table);

// At the backend's start: every import whose last batch never came (the backend stopped or was
// killed in between) is rolled back, its rows found through its batches, and marked failed as
// "interrupted"; one with rows in a month closed since keeps them and is marked so. Runs inside
// one write; answers how many imports it marked.
int recoverInterruptedImports(LocalDocumentStore &db, TokenAuthority &tokens);

} // namespace fenlark::localbackend
