/*
 * Supplies what a link list shows: the roles and key of its rows, the marks on its ends, and the
 * texts for a series' detail and for a failed merge. The row builder makes the rows, calls
 * markEnds on the full list and only then hands it to the model.
 */
#include "features/recurring/link/rules/RecurringLinkRows.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/records/QtText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

namespace fenlark::recurring {

namespace {

using listmodel::field;

RecurringLinkRows::Roles linkRoles()
{
    return {{"seriesId", field<&RecurringLinkRow::id>},
            {"name", field<&RecurringLinkRow::name>},
            {"detail", field<&RecurringLinkRow::detail>},
            {"isSelected", field<&RecurringLinkRow::isSelected>},
            {"isLinking", field<&RecurringLinkRow::isLinking>},
            {"isFirst", field<&RecurringLinkRow::isFirst>},
            {"isLast", field<&RecurringLinkRow::isLast>}};
}

} // namespace

RecurringLinkRows::RecurringLinkRows(QObject *parent)
    : KeyedList(linkRoles(), [](const RecurringLinkRow &r) -> listmodel::ListKey { return r.id; }, parent)
{
}

void markEnds(std::vector<RecurringLinkRow> &rows)
{
    // With three rows, index 0 is first and index 2 is last (2 + 1 == 3); a single row is both.
    // Adding to i rather than subtracting from size() keeps the unsigned arithmetic from wrapping.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].isFirst = i == 0;
        rows[i].isLast = i + 1 == rows.size();
    }
}

QString recurringLinkDetail(const records::RecurringSeriesItem &series)
{
    return QCoreApplication::translate("RecurringLink", "%1 · %2", "cadence · expected amount")
        .arg(records::qstr(series.cadenceLabel), ui::MoneyText::full(series.expectedAmount));
}

QString recurringLinkFailureText(const realtime::ClientError &error)
{
    // The error mapping works on std::string, so the translated fallback is converted on the way
    // in and the result on the way out.
    const std::string fallback = QCoreApplication::translate("RecurringLink", "Please try again.").toStdString();
    return QString::fromStdString(backend::userFacingErrorMessage(error, fallback));
}

} // namespace fenlark::recurring
