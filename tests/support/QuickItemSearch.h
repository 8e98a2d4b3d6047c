#pragma once

#include <QQuickItem>
#include <QStringView>

namespace fenlark::testing {

enum class ItemSearch {
    Any,   // hidden items too: a test may check that one is hidden
    Shown, // visible ones only: a form made anew may still have its hidden old copy in the tree
};

// The first item with the objectName in the visual tree from `root` (itself included), depth first.
inline QQuickItem *findItem(QQuickItem *root, QStringView objectName, ItemSearch which = ItemSearch::Any)
{
    if (!root || (which == ItemSearch::Shown && !root->isVisible()))
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = findItem(child, objectName, which))
            return found;
    return nullptr;
}

} // namespace fenlark::testing
