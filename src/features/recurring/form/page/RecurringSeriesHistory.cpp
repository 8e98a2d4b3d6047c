/*
 * Fetches the transactions linked to a series and turns them into display rows for the form. The
 * store's items and a failure both end in received, which replaces the rows, the count and the
 * state together and announces them with one signal. A failure passes an empty list and then hands
 * its text to the caller's callback, so the history itself keeps no error.
 */
#include "features/recurring/form/page/RecurringSeriesHistory.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/records/QtText.h"
#include "features/recurring/rules/SeriesChoices.h"
#include "features/recurring/store/RecurringStore.h"
#include "ui/MoneyText.h"

#include <cmath>

namespace fenlark::recurring {

namespace {

using listmodel::field;
using records::qstr;
using Row = RecurringHistoryRow;

RecurringHistoryRows::Roles recurringHistoryRoles()
{
    return {{"rowId", field<&Row::id>},
            {"title", field<&Row::title>},
            {"detail", field<&Row::detail>},
            {"amount", field<&Row::amount>},
            {"spokenAmount", field<&Row::spokenAmount>},
            {"isIncome", field<&Row::isIncome>},
            {"icon", field<&Row::icon>},
            {"colorHex", field<&Row::colorHex>},
            {"showsDivider", field<&Row::showsDivider>}};
}

Row rowOf(const records::RecurringHistoryItem &item, bool first)
{
    Row row;
    row.id = item.id.str();
    // Only an absent merchant name falls back to the description.
    row.title = qstr(item.merchantName ? item.merchantName->view() : item.description.view());
    row.detail = RecurringSeriesHistory::tr("%1 · %2", "date · account")
                     .arg(seriesHistoryDate(item.date.view()), qstr(item.account.name));
    row.amount = ui::MoneyText::full(item.amount);
    row.spokenAmount = ui::MoneyText::receivedOrSpent(item.amount);
    // The bound is half a cent: 0.005 counts as income, while 0.004, zero and every negative
    // amount do not.
    row.isIncome = item.amount >= 0.005;
    row.icon = item.category.icon ? qstr(*item.category.icon) : QString();
    row.colorHex = item.category.color ? qstr(*item.category.color) : QString();
    row.showsDivider = !first;
    return row;
}

} // namespace

RecurringHistoryRows::RecurringHistoryRows(QObject *parent)
    : KeyedList(recurringHistoryRoles(), [](const Row &r) -> listmodel::ListKey { return r.id; }, parent)
{
}

RecurringSeriesHistory::RecurringSeriesHistory(QObject *parent)
    : QObject(parent)
    , m_rows(new RecurringHistoryRows(this))
{
}

RecurringSeriesHistory::~RecurringSeriesHistory() = default;

QString RecurringSeriesHistory::countText() const
{
    // Zero is shown as a count only after an answer: an empty result or a failure reads "0
    // linked", loading reads as nothing.
    if (m_state == State::Loading)
        return {};
    return tr("%1 linked").arg(QString::number(m_count));
}

void RecurringSeriesHistory::load(RecurringStore &store, const std::string &seriesId, std::function<void(const QString &)> failed)
{
    m_request = store.seriesHistory(seriesId).subscribe(
        [this](std::vector<records::RecurringHistoryItem> items) { received(items); },
        [this, failed](rx::Completion<backend::OneShotFailure> completion) {
            // A normal end needs no work here, because the items have already come through the
            // first callback.
            if (!completion.isFailure())
                return;
            // Leaves the loading state before the caller hears of the failure, so its callback
            // sees an empty history and not one still loading.
            received({});
            const std::string fallback = tr("Please try again.").toStdString();
            failed(QString::fromStdString(backend::userFacingErrorMessage(completion.error(), fallback)));
        });
}

void RecurringSeriesHistory::received(const std::vector<records::RecurringHistoryItem> &items)
{
    std::vector<Row> rows;
    rows.reserve(items.size());
    // rows.empty() is evaluated before the push, so it is true for the first item alone and only
    // that row goes without a divider.
    for (const auto &item : items)
        rows.push_back(rowOf(item, rows.empty()));
    m_count = items.size();
    m_rows->setRows(std::move(rows));
    m_state = items.empty() ? State::Empty : State::Loaded;
    // Emitted last because state, countText and rowCount share this signal; a handler reading them
    // must find all three already updated.
    Q_EMIT stateChanged();
}

} // namespace fenlark::recurring
