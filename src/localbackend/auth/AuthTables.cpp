#include "localbackend/functions/DeclaredTables.h"

#include "localbackend/store/TableKeys.h"
#include "localbackend/store/TableNames.h"

namespace fenlark::localbackend {

void declareAuthTables(TableKeyRegistry &registry)
{
    // Users are looked up by e-mail address at sign-in, everything else about a user by the id.
    registry.declare({.table = kUsers, .person = QStringLiteral("email")});
}

} // namespace fenlark::localbackend
