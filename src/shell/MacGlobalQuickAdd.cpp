/*
 * Holds the fixed table of things that can be added and finds an action by its raw text. The
 * lookup walks the same table that items() returns, so a new row serves both.
 */
#include "shell/MacGlobalQuickAdd.h"

#include <QCoreApplication>

namespace fenlark::shell {

namespace {

MacGlobalQuickAdd::Item item(MacGlobalQuickAdd::Action action, const char *raw, const char *title, const char *icon)
{
    const QString shown = QCoreApplication::translate("MacGlobalQuickAdd", title);
    // The label reuses the translated title in lower case: untranslated, "Savings goal" gives "Add
    // savings goal".
    return {action, QString::fromLatin1(raw), shown, QString::fromLatin1(icon),
            QCoreApplication::translate("MacGlobalQuickAdd", "Add %1").arg(shown.toLower())};
}

} // namespace

const QList<MacGlobalQuickAdd::Item> &MacGlobalQuickAdd::items()
{
    // Built at the first call and then kept, so the texts stay in the language in use at that
    // moment.
    static const QList<Item> items{
        item(Action::Transaction, "transaction", "Transaction", "receipt-text"),
        item(Action::Account, "account", "Account", "landmark"),
        item(Action::Category, "category", "Category", "tags"),
        item(Action::SavingsGoal, "savingsGoal", "Savings goal", "target"),
        item(Action::Debt, "debt", "Debt", "credit-card"),
    };
    return items;
}

std::optional<MacGlobalQuickAdd::Action> MacGlobalQuickAdd::actionFromRawValue(QStringView raw)
{
    for (const Item &item : items())
        if (item.rawValue == raw)
            return item.action;
    return std::nullopt;
}

} // namespace fenlark::shell
