/*
 * Builds the small texts of an upcoming recurring item: its date badge, its short date, and a
 * subtitle with a tone. Dates are cut into numbers by hand, and the short date is made from the
 * badge parts so the two agree. The set of likely refunds is worked out from the series first and
 * then passed to the subtitle, which looks items up by series id.
 */
#include "features/insights/runway/StillToComeTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace fenlark::insights::runway {

namespace {

QString text(const records::Text &value) { return QString::fromUtf8(value.view()); }

// Turns "2025-06-05" into 2025, 6, 5; leading zeros go with the conversion.
std::vector<int> integers(const QString &date)
{
    std::vector<int> out;
    for (const QString &piece : date.split(u'-', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = piece.toInt(&ok);
        if (ok)
            out.push_back(value);
    }
    return out;
}

QString folded(const QString &name) { return name.trimmed().toLower(); }

} // namespace

std::pair<QString, QString> badgeParts(const QString &date)
{
    static constexpr std::array<const char *, 12> kMonths{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const std::vector<int> parts = integers(date);
    QString month;
    // The range check guards the table index, since the text may hold any number as its month.
    if (parts.size() >= 2 && parts[1] >= 1 && parts[1] <= 12)
        month = QString::fromLatin1(kMonths[std::size_t(parts[1] - 1)]);
    const QString day = parts.size() >= 3 ? QString::number(parts[2]) : QString();
    return {month, day};
}

QString shortDate(const QString &date)
{
    const auto [month, day] = badgeParts(date);
    return month.left(1) + month.mid(1).toLower() + u' ' + day;
}

QSet<QString> likelyRefunds(const std::vector<records::RecurringSeriesItem> &series,
                            const std::vector<QString> &expenseNames)
{
    // Names are folded on both sides, so " Groceries" matches "groceries"; the set keeps each
    // lookup cheap however many series there are.
    QSet<QString> names;
    for (const QString &name : expenseNames)
        names.insert(folded(name));
    QSet<QString> ids;
    for (const records::RecurringSeriesItem &s : series) {
        // Only inflows can be refunds, and a series without a category has nothing to match.
        if (s.direction.view() != "inflow" || !s.categoryName || s.categoryName->view().empty())
            continue;
        if (names.contains(folded(text(*s.categoryName))))
            ids.insert(text(s.id));
    }
    return ids;
}

std::pair<QString, ui::PageTone> rowSubtitle(const records::UpcomingRecurringItem &item,
                                             const QSet<QString> &refunds)
{
    // Order decides which text wins: an overdue item says so even when its series is also a likely
    // refund.
    if (item.overdue)
        return {QCoreApplication::translate("CashFlowTexts", "Date unconfirmed · not seen yet"), ui::PageTone::Warning};
    if (item.direction.view() == "inflow" && refunds.contains(text(item.seriesId)))
        return {QCoreApplication::translate("CashFlowTexts", "Likely a refund, not income"), ui::PageTone::Warning};
    QStringList parts;
    if (!item.cadenceLabel.view().empty())
        parts.append(QCoreApplication::translate("CashFlowTexts", "Expected %1").arg(text(item.cadenceLabel).toLower()));
    if (item.accountName && !item.accountName->view().empty())
        parts.append(text(*item.accountName));
    // With neither cadence nor account a plain word stands in, so the subtitle is not left blank.
    if (parts.isEmpty())
        return {QCoreApplication::translate("CashFlowTexts", "Recurring"), ui::PageTone::Muted};
    return {parts.join(QStringLiteral(" · ")), ui::PageTone::Muted};
}

} // namespace fenlark::insights::runway
