#pragma once

#include "shell/RouteKind.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <optional>

namespace fenlark::shell {

// One add or edit panel and what it opens with. Stores go by reference (the panel works on the
// page's own store), records as copies. A route is told apart from another by its identity
// text alone: the same text keeps a shown panel and its typed values, another builds it anew.
// The feature that owns a kind makes its routes; the shell knows no record.
struct SlideOverRoute
{
    RouteKindId kind;
    // The id of the record the panel works on; none for a new record and the fixed routes.
    std::optional<QString> recordId;
    // The record itself, or what a new one starts from, for the panel.
    QVariant record;
    QPointer<QObject> store;
    std::optional<QString> page; // the page it was opened from

    // A route on one record, with a copy of it.
    static SlideOverRoute withRecord(RouteKindId kind, QString recordId, QVariant record);
    // A route over a page store, on a record of it or on none.
    static SlideOverRoute withStore(RouteKindId kind, QObject *store, std::optional<QString> recordId, QVariant record = {});
    // A route that carries the page it was opened from.
    static SlideOverRoute fromPage(RouteKindId kind, std::optional<QString> page);
    static SlideOverRoute fixed(RouteKindId kind);

    // "transaction:<id>", "savingsGoal:new", "addTransaction", ...; empty for no kind.
    QString id() const;
    // "editTransaction", "addAccount", ...: the name of the kind, for choosing the panel view.
    QString kindName() const;
    // The panel's name, for its header and for the stand-in of panels not built yet.
    QString title() const;
    // The column width the panel is shown at.
    int panelWidth() const;
    // Whether the kind's panel opens with no record, so QML may present it by name.
    bool opensWithoutRecord() const;
};

} // namespace fenlark::shell
