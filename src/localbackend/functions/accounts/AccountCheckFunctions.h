#pragma once

#include <QDate>
#include <QString>

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;

// What a person says about an account-check issue: that a changed posted amount is correct (the
// issue is settled and goes) or that they have seen it (it stays, marked). The issue must be the
// caller's household's, on an account the caller may see (else NOT_FOUND, nothing written), and
// the caller's role one that writes.
void registerAccountCheckFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
