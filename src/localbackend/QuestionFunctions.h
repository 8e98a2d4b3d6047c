#pragma once

#include <QDate>
#include <QString>

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;

// The household's questions about single transactions: members who may write ask another
// member about a transaction of a shared account, answer the others' open questions and
// withdraw their own. Asking puts an inbox item for every other member that links to the
// question.
void registerQuestionFunctions(FunctionTable &table);

// The demo household's partner (added only when absent) with one open question of the
// partner's and one answered one.
void seedQuestionsDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today);

} // namespace fenlark::localbackend
