#pragma once

#include <QQuickItem>
#include <QStringView>

namespace fenlark::testing {

enum class ItemSearch {
    Any,   // hidden items too: a test may check that one is hidden
    Shown, // visible ones only: a form made anew may still have its hidden old copy in the tree
};

// The first item in the visual tree from `root` (itself included) that `matches`, depth first.
template<class Matches>
QQuickItem *findItemWhere(QQuickItem *root, const Matches &matches, ItemSearch which = ItemSearch::Any)
{
    if (!root || (which == ItemSearch::Shown && !root->isVisible()))
        return nullptr;
    if (matches(*root))
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = findItemWhere(child, matches, which))
            return found;
    return nullptr;
}

// The first item with the objectName from `root`, depth first.
inline QQuickItem *findItem(QQuickItem *root, QStringView objectName, ItemSearch which = ItemSearch::Any)
{
    return findItemWhere(root, [objectName](const QQuickItem &item) { return item.objectName() == objectName; }, which);
}

} // namespace fenlark::testing
