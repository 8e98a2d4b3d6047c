#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// The household's questions about single transactions: members who may write ask another
// member about a transaction of a shared account, answer the others' open questions and
// withdraw their own. Asking puts an inbox item for every other member that links to the
// question.
void registerQuestionFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
