#include "shell/ProfileEditor.h"

namespace fenlark::shell {

void ProfileEditor::changePassword(const QString &, const QString &, PasswordDone done)
{
    // Only offered where the service says it changes passwords.
    if (done)
        done(PasswordRefusal{PasswordRefusal::Field::None, tr("Passwords can't be changed here.")});
}

} // namespace fenlark::shell
