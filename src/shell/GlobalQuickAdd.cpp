#include "shell/GlobalQuickAdd.h"

#include <QCoreApplication>

namespace fenlark::shell {

namespace {

GlobalQuickAdd::Item item(GlobalQuickAdd::Action action, const char *raw, const char *title, const char *icon)
{
    const QString shown = QCoreApplication::translate("GlobalQuickAdd", title);
    return {action, QString::fromLatin1(raw), shown, QString::fromLatin1(icon),
            QCoreApplication::translate("GlobalQuickAdd", "Add %1").arg(shown.toLower())};
}

} // namespace

const QList<GlobalQuickAdd::Item> &GlobalQuickAdd::items()
{
    static const QList<Item> items{
        item(Action::Transaction, "transaction", "Transaction", "receipt-text"),
        item(Action::Account, "account", "Account", "landmark"),
        item(Action::Category, "category", "Category", "tags"),
        item(Action::SavingsGoal, "savingsGoal", "Savings goal", "target"),
        item(Action::Debt, "debt", "Debt", "credit-card"),
    };
    return items;
}

std::optional<GlobalQuickAdd::Action> GlobalQuickAdd::actionFromRawValue(QStringView raw)
{
    for (const Item &item : items())
        if (item.rawValue == raw)
            return item.action;
    return std::nullopt;
}

} // namespace fenlark::shell
