#pragma once

#include <QList>
#include <QString>

namespace fenlark::shell {

// The header's quick-add menu: the entries the features register, in menu order.
struct GlobalQuickAdd
{
    struct Item
    {
        QString rawValue; // also the item's identity
        QString title;
        QString icon; // a Lucide icon name
        QString accessibilityLabel; // "Add " and the title in lower case
        int order = 0;
    };

    static Item item(const QString &rawValue, const QString &title, const QString &icon, int order);
};

} // namespace fenlark::shell
