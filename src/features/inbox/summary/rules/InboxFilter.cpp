/*
 * Turns a lane filter into its raw text, its translated titles and back again from text or QML's
 * int. Both parsers walk kInboxFilters, so a filter left out of that array could still be written
 * but would not be read back: the text parser would give none and the int parser All.
 */
#include "features/inbox/summary/rules/InboxFilter.h"

#include <QCoreApplication>

namespace fenlark::inbox {

QString rawValue(InboxFilter filter)
{
    switch (filter) {
    case InboxFilter::All:
        break;
    case InboxFilter::Pending:
        return QStringLiteral("pending");
    case InboxFilter::Transfers:
        return QStringLiteral("transfers");
    case InboxFilter::Recurring:
        return QStringLiteral("recurring");
    case InboxFilter::Accruals:
        return QStringLiteral("accruals");
    }
    // All leaves the switch by its break and shares this return with a value outside the enum, so
    // the function always has a text to give.
    return QStringLiteral("all");
}

// Comparing against rawValue keeps both directions on one spelling table. "Pending" with a capital
// and an empty text both give none.
std::optional<InboxFilter> inboxFilterFromRawValue(QStringView raw)
{
    for (const InboxFilter filter : kInboxFilters) {
        if (raw == rawValue(filter))
            return filter;
    }
    return std::nullopt;
}

QString pillTitle(InboxFilter filter)
{
    switch (filter) {
    case InboxFilter::All:
        break;
    case InboxFilter::Pending:
        return QCoreApplication::translate("InboxFilter", "Needs review");
    case InboxFilter::Transfers:
        return QCoreApplication::translate("InboxFilter", "Transfers");
    case InboxFilter::Recurring:
        return QCoreApplication::translate("InboxFilter", "Recurring");
    case InboxFilter::Accruals:
        return QCoreApplication::translate("InboxFilter", "Set-asides");
    }
    return QCoreApplication::translate("InboxFilter", "All");
}

std::optional<QString> laneFigureTitle(InboxFilter filter)
{
    if (filter == InboxFilter::All)
        return std::nullopt;
    return pillTitle(filter);
}

// The int is matched before it becomes an enum value: 2 gives Transfers, while 7 or -1 gives All.
InboxFilter inboxFilterFromInt(int value)
{
    for (const InboxFilter filter : kInboxFilters) {
        if (static_cast<int>(filter) == value)
            return filter;
    }
    return InboxFilter::All;
}

} // namespace fenlark::inbox
