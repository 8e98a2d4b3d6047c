/*
 * Supplies what the link panel's list needs: the roles its delegates read, the series id as row
 * key, the detail text and the marks for the end rows. Callers build the rows, pass them through
 * markEnds and then set them on the model. The failure text is shared with the merge call.
 */
#include "features/recurring/link/RecurringLinkRows.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/records/QtText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

namespace fenlark::recurring {

namespace {

using LinkRole = backend::RecordRole<RecurringLinkRow>;

std::vector<LinkRole> linkRoles()
{
    return {LinkRole{"seriesId", [](const RecurringLinkRow &r) { return QVariant(QString::fromStdString(r.id)); }},
            LinkRole{"name", [](const RecurringLinkRow &r) { return QVariant(r.name); }},
            LinkRole{"detail", [](const RecurringLinkRow &r) { return QVariant(r.detail); }},
            LinkRole{"isSelected", [](const RecurringLinkRow &r) { return QVariant(r.isSelected); }},
            LinkRole{"isLinking", [](const RecurringLinkRow &r) { return QVariant(r.isLinking); }},
            LinkRole{"isFirst", [](const RecurringLinkRow &r) { return QVariant(r.isFirst); }},
            LinkRole{"isLast", [](const RecurringLinkRow &r) { return QVariant(r.isLast); }}};
}

} // namespace

RecurringLinkRows::RecurringLinkRows(QObject *parent)
    : RecordListModel(linkRoles(), [](const RecurringLinkRow &r) { return std::string_view(r.id); }, parent)
{
}

// Works on positions, so it must run on the final, filtered list. With three rows the first gets
// isFirst and the third isLast; a single row gets both, and an empty list is left alone.
void markEnds(std::vector<RecurringLinkRow> &rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].isFirst = i == 0;
        rows[i].isLast = i + 1 == rows.size();
    }
}

QString recurringLinkDetail(const records::RecurringSeriesItem &series)
{
    // Both values go into one arg call, which fills the places in a single pass. With chained
    // calls, a label that itself held "%2" would be taken for a place to fill.
    return QCoreApplication::translate("RecurringLink", "%1 · %2", "cadence · expected amount")
        .arg(records::qstr(series.cadenceLabel), ui::MoneyText::full(series.expectedAmount));
}

QString recurringLinkFailureText(const realtime::ClientError &error)
{
    const std::string fallback = QCoreApplication::translate("RecurringLink", "Please try again.").toStdString();
    return QString::fromStdString(backend::userFacingErrorMessage(error, fallback));
}

} // namespace fenlark::recurring
