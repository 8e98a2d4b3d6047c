#pragma once

#include <QDate>
#include <QString>

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;

// The savings goals functions: the goals with their progress, the totals, the recent
// contributions and one goal's detail; archive, restore and permanent deletion of a goal; and
// adding, editing and removing a contribution. A goal's saved amount is its baseline plus its
// contributions.
void registerSavingsFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
