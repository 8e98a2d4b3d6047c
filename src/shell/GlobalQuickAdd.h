#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace fenlark::shell {

// The five things the header's quick-add menu adds, in menu order.
struct GlobalQuickAdd
{
    enum class Action { Transaction, Account, Category, SavingsGoal, Debt };

    struct Item
    {
        Action action;
        QString rawValue; // also the item's identity
        QString title;
        QString icon; // a Lucide icon name
        QString accessibilityLabel; // "Add " and the title in lower case
    };

    static const QList<Item> &items();
    static std::optional<Action> actionFromRawValue(QStringView raw);
};

} // namespace fenlark::shell
