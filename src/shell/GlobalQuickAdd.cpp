/*
 * Builds a quick-add item whose accessibility label comes from its title: untranslated, "New Goal"
 * gives "Add new goal".
 */
#include "shell/GlobalQuickAdd.h"

#include <QCoreApplication>

namespace fenlark::shell {

GlobalQuickAdd::Item GlobalQuickAdd::item(const QString &rawValue, const QString &title, const QString &icon, int order)
{
    return {rawValue, title, icon, QCoreApplication::translate("GlobalQuickAdd", "Add %1").arg(title.toLower()), order};
}

} // namespace fenlark::shell
