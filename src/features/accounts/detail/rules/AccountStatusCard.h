#pragma once

#include "ui/page/SectionValue.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::accounts::detail {

namespace statustint {
Q_NAMESPACE
QML_NAMED_ELEMENT(AccountStatusTint)

// The colour a status card and its icon are drawn in.
enum class StatusTint { Positive, Warning, Negative, Secondary, Accent };
Q_ENUM_NS(StatusTint)
} // namespace statustint

using statustint::StatusTint;

// One status card: the month close's, the reconnect card or the static bank-link notice.
struct StatusCard
{
    Q_GADGET
    QML_VALUE_TYPE(accountStatusCard)
    FENLARK_VALUE(QString, title);
    FENLARK_VALUE(QString, detail);
    FENLARK_VALUE(QString, icon); // Lucide
    // Named in full: QML finds the enum under its namespace.
    FENLARK_VALUE_OR(fenlark::accounts::detail::statustint::StatusTint, tint, fenlark::accounts::detail::StatusTint::Accent);
    bool operator==(const StatusCard &) const = default;
};

} // namespace fenlark::accounts::detail
