#include "shell/GlobalQuickAdd.h"

#include <QCoreApplication>

namespace fenlark::shell {

GlobalQuickAdd::Item GlobalQuickAdd::item(const QString &rawValue, const QString &title, const QString &icon, int order)
{
    return {rawValue, title, icon, QCoreApplication::translate("GlobalQuickAdd", "Add %1").arg(title.toLower()), order};
}

const QList<GlobalQuickAdd::Item> &GlobalQuickAdd::ownItems()
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("GlobalQuickAdd", text); };
    static const QList<Item> items{
        item(QStringLiteral("transaction"), tr("Transaction"), QStringLiteral("receipt-text"), 0),
        item(QStringLiteral("account"), tr("Account"), QStringLiteral("landmark"), 1),
        item(QStringLiteral("category"), tr("Category"), QStringLiteral("tags"), 2),
    };
    return items;
}

} // namespace fenlark::shell
