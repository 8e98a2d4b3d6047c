/*
 * Turns plain values into what the inbox page shows and says: the lanes for a link's tab, the
 * arrangement of columns, the trail of receipts and the texts of rows and headers. Nothing here
 * holds state; results come from the arguments and, for texts, from the translations and locale in
 * force. inboxArrangement measures with twoColumnWidths, so the choice of two columns and their
 * widths follow one split.
 */
#include "features/inbox/rules/InboxPageRules.h"

#include "backend/records/QtText.h"
#include "ui/DateText.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace fenlark::inbox {

namespace {

struct PageTr
{
    // The name in brackets is the context translations are looked up under; changing it cuts these
    // texts off from their translations.
    Q_DECLARE_TR_FUNCTIONS(InboxPage)
};

} // namespace

ReviewTabEffect reviewTabEffect(const QString &tab)
{
    if (tab == u"rules")
        return {true, std::nullopt};
    if (tab == u"auto" || tab == u"pending")
        return {false, InboxFilter::Pending};
    if (tab == u"transfers")
        return {false, InboxFilter::Transfers};
    if (tab == u"recurring")
        return {false, InboxFilter::Recurring};
    if (tab == u"accruals")
        return {false, InboxFilter::Accruals};
    return {false, InboxFilter::All};
}

bool showsLane(InboxFilter filter, InboxFilter lane, qint64 count)
{
    return filter == lane || (filter == InboxFilter::All && count > 0);
}

InboxArrangement inboxArrangement(const ArrangementInputs &in)
{
    const bool wide = in.windowWidth >= kWideWindow;
    // With the gap of 40 and the 1.55 to 1 split, a content width of 1100 gives a main column of
    // about 644 and passes, while 1092 gives about 639 and keeps one column even in a wide window.
    if (in.hasMainColumn)
        return wide && (in.hasSecondLook || in.hasAutoCategorized) && twoColumnWidths(in.contentWidth).main >= kNarrowestMainColumn
                 ? InboxArrangement::TwoColumns
                 : InboxArrangement::SingleColumn;
    return wide && in.hasSecondLook && in.hasAutoCategorized ? InboxArrangement::SideBySide : InboxArrangement::SideColumn;
}

ColumnWidths twoColumnWidths(double contentWidth)
{
    // A content width below the gap gives two zero widths, not negative ones.
    const double w = std::max(0.0, contentWidth - kColumnGap);
    return {w * 1.55 / 2.55, w / 2.55};
}

double sideBySideWidth(double contentWidth)
{
    return std::max(0.0, contentWidth - kColumnGap) / 2;
}

std::vector<InboxReceipt> withReceipt(const std::vector<InboxReceipt> &receipts, InboxReceipt receipt)
{
    std::vector<InboxReceipt> list;
    list.reserve(kMostReceipts);
    // The new receipt goes in before the loop: it has been moved from by then, so its id can only
    // be read back through list.front(). Earlier receipts are compared with it alone, not with
    // each other.
    list.push_back(std::move(receipt));
    for (const auto &earlier : receipts) {
        if (list.size() == kMostReceipts)
            break;
        if (earlier.id != list.front().id)
            list.push_back(earlier);
    }
    return list;
}

QString laneTitle(InboxFilter lane)
{
    switch (lane) {
    case InboxFilter::Pending:
        return PageTr::tr("Needs review");
    case InboxFilter::Transfers:
        return PageTr::tr("Possible transfers");
    case InboxFilter::Recurring:
        return PageTr::tr("Recurring detected");
    case InboxFilter::Accruals:
        return PageTr::tr("Set-asides");
    case InboxFilter::All:
        break;
    }
    return {};
}

QString laneDescription(InboxFilter lane)
{
    switch (lane) {
    case InboxFilter::Pending:
        return PageTr::tr("Fenlark wasn\u2019t sure about these. Pick or accept a category, then confirm.");
    case InboxFilter::Transfers:
        return PageTr::tr("Money moving between your own accounts. Link it so it never counts as spending.");
    case InboxFilter::Recurring:
        return PageTr::tr("Confirm to power forecasts and price-change alerts.");
    case InboxFilter::Accruals:
        return PageTr::tr("Lumpy bills worth reserving for monthly.");
    case InboxFilter::All:
        break;
    }
    return {};
}

QString laneHeaderTitle(InboxFilter lane, qint64 count)
{
    if (count < 1)
        return laneTitle(lane);
    //: A lane's title and its count of items, as "Needs review · 12".
    return PageTr::tr("%1 \u00B7 %2").arg(laneTitle(lane), QLocale().toString(count));
}

bool isPositiveAmount(double amount)
{
    return amount >= 0.005;
}

QString inboxDayLabel(std::string_view dayKey, std::string_view todayKey)
{
    const QDate day = ui::DateText::dayOfKey(dayKey);
    if (!day.isValid())
        return records::qstr(dayKey);
    // A day key starts with its four-digit year.
    const bool thisYear = todayKey.size() >= 4 && dayKey.substr(0, 4) == todayKey.substr(0, 4);
    // The years are compared as text. A today key shorter than four characters counts as another
    // year, so the date is then written with its year.
    return thisYear ? ui::DateText::day(day) : ui::DateText::dayWithYear(day);
}

QString autoCategorizedAccessibilityLabel(const QString &title, const QString &amount, const QString &category,
                                          const QString &source)
{
    //: An auto-categorised transaction read aloud: its title, amount, category and who filed it.
    return PageTr::tr("%1, %2, filed to %3 by %4").arg(title, amount, category, source);
}

QString autoCategorizedSubtitle(const QString &day, const QString &category, const QString &source)
{
    // All three texts go in with one arg call, so a "%1" inside a category's name is not taken for
    // a placeholder.
    return PageTr::tr("%1 \u00B7 %2 \u00B7 %3").arg(day, category, source);
}

QString newCategoryType(const QString &effectiveType)
{
    return effectiveType == u"Income" ? QStringLiteral("income") : QStringLiteral("expense");
}

} // namespace fenlark::inbox
