#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::transactions {

namespace rowlook {
Q_NAMESPACE
QML_NAMED_ELEMENT(TransactionRowLook)

// How a transaction row is set: the ledger page's rows (larger type, hover and the keyboard
// ring, the title and the category pill clickable on their own) or the compact rows of a feed
// embedded in another screen (one tap for the whole row).
enum class Density { Ledger, Compact };
Q_ENUM_NS(Density)

// What marks a row's selection: nothing outside bulk mode; in bulk mode the ledger's dot or the
// embedded feed's circle.
enum class Selection { None, Dot, Circle };
Q_ENUM_NS(Selection)
} // namespace rowlook

using rowlook::Density;
using rowlook::Selection;

constexpr Selection rowSelection(Density density, bool isBulkMode)
{
    if (!isBulkMode)
        return Selection::None;
    return density == Density::Ledger ? Selection::Dot : Selection::Circle;
}

} // namespace fenlark::transactions
