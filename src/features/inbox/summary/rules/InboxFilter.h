#pragma once

#include <QObject>
#include <QString>
#include <QStringView>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

namespace fenlark::inbox {

namespace filter {
Q_NAMESPACE
QML_NAMED_ELEMENT(InboxFilter)

// The inbox's lane filter, in this order; QML passes it as an int (InboxFilter.Transfers).
enum class InboxFilter { All, Pending, Transfers, Recurring, Accruals };
Q_ENUM_NS(InboxFilter)
} // namespace filter

using filter::InboxFilter;

inline constexpr std::array<InboxFilter, 5> kInboxFilters{InboxFilter::All, InboxFilter::Pending, InboxFilter::Transfers,
                                                         InboxFilter::Recurring, InboxFilter::Accruals};

// "all", "pending", "transfers", "recurring", "accruals".
QString rawValue(InboxFilter filter);
// The filter of a raw value, compared exactly; none for any other text.
std::optional<InboxFilter> inboxFilterFromRawValue(QStringView raw);
// The filter pill's title: "All", "Needs review", "Transfers", "Recurring", "Set-asides".
QString pillTitle(InboxFilter filter);
// The lane figure's title: the pill's, none for All (no figure stands for it).
std::optional<QString> laneFigureTitle(InboxFilter filter);
// A filter from QML's int; an unknown value reads as All.
InboxFilter inboxFilterFromInt(int value);

} // namespace fenlark::inbox
