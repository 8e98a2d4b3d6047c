/*
 * Declares `goalId` as the contributions' parent reference, the key that contributionsOf matches
 * through DocumentKey::Parent.
 */
#include "localbackend/functions/DeclaredTables.h"

#include "localbackend/store/TableKeys.h"
#include "localbackend/store/TableNames.h"

namespace fenlark::localbackend {

void declareSavingsTables(TableKeyRegistry &registry)
{
    registry.declare({.table = kSavingsContributions, .parent = QStringLiteral("goalId")});
}

} // namespace fenlark::localbackend
