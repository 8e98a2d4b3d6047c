/*
 * Turns the review queue's transfer suggestions into list rows and sends the user's decision on a
 * pair back through the inbox's calls. refresh() rebuilds the rows and the display state from the
 * live list, the announced count and the ids settled here. resolve() looks the pair up in that
 * same live list and sends the call. Its callback notes the id, which hides the pair from later
 * refreshes, and announces a receipt for a linked pair.
 */
#include "features/inbox/lanes/page/TransfersLaneModel.h"

#include "backend/facade/BackendSession.h"
#include "backend/facade/ReviewQueueModel.h"
#include "backend/records/QtText.h"
#include "features/inbox/lanes/rules/LaneTexts.h"
#include "features/inbox/store/InboxCalls.h"
#include "platform/listmodel/ListRoles.h"

#include <QCoreApplication>

#include <algorithm>

namespace fenlark::inbox::lanes {

using records::qstr;

namespace {

struct TransfersTr
{
    // The translations are looked up under this context name, so renaming it detaches the texts
    // below from them.
    Q_DECLARE_TR_FUNCTIONS(InboxTransfersLane)
};

listmodel::KeyedList<TransferSuggestionRow>::Roles transferSuggestionRoles()
{
    using R = TransferSuggestionRow;
    return FENLARK_LIST_ROLES(R, key, iconName, title, dateText, fromName, toName, amountText, busy, showsDivider);
}

} // namespace

TransfersLaneModel::TransfersLaneModel(Dependencies dependencies, QObject *parent)
    : LaneModel(dependencies.toaster, std::move(dependencies.now), parent)
    , m_facade(dependencies.facade)
    , m_writes(std::move(dependencies.writes))
    , m_review(dependencies.facade ? &dependencies.facade->review() : nullptr)
    , m_rows(transferSuggestionRoles())
{
    if (m_review)
        connect(m_review, &backend::ReviewQueueModel::reviewTransferSuggestionsChanged, this, &TransfersLaneModel::refresh);
    // The signal tells of changes only, so a list that is already there is read here.
    refresh();
}

TransfersLaneModel::~TransfersLaneModel() = default;

void TransfersLaneModel::setExpected(int expected)
{
    if (expected == m_expected)
        return;
    m_expected = expected;
    Q_EMIT expectedChanged();
    // The count decides between Loading and Empty, so a new one can change the display with the
    // same suggestions.
    refresh();
}

QString TransfersLaneModel::emptyTitle() const
{
    return TransfersTr::tr("No transfers to confirm");
}

QString TransfersLaneModel::emptyMessage() const
{
    return TransfersTr::tr("When a payment between your accounts is detected, it shows up here to link.");
}

void TransfersLaneModel::refresh()
{
    static const std::vector<records::TransferSuggestion> none;
    const auto &suggestions = m_review ? m_review->reviewTransferSuggestions() : none;
    const std::string today = this->today();
    std::vector<TransferSuggestionRow> rows;
    for (const auto &suggestion : suggestions) {
        const std::string id = suggestion.outflowTxnId.str();
        // A pair settled here stays hidden even while the live list still carries it.
        if (m_resolvedIds.count(id))
            continue;
        // The divider flag is read before the row is added: three rows get false, true, true. It
        // looks at the rows built so far, so a skipped pair leaves no divider on the first visible
        // row.
        rows.push_back({qstr(id), transferIcon(suggestion), qstr(suggestion.suggestedLabel),
                        dayLabel(suggestion.outflowDate, today), qstr(suggestion.fromAccount.name),
                        qstr(suggestion.toAccount.name), money(suggestion.amount), isBusy(id), !rows.empty()});
    }
    // Loading needs an empty live list. With two suggestions both settled here the rows are empty
    // but the list is not, so the lane shows Empty even while the expected count still says 2.
    Display display = Display::Empty;
    if (!rows.empty())
        display = Display::Rows;
    else if (suggestions.empty() && m_expected >= 1)
        display = Display::Loading;
    // The rows go in before displayChanged(), so a listener that turns to Rows finds them in
    // place.
    m_rows.setRows(std::move(rows));
    if (display != m_display) {
        m_display = display;
        Q_EMIT displayChanged();
    }
}

void TransfersLaneModel::resolve(const QString &outflowTxnId, bool link)
{
    if (!canEdit())
        return;
    if (!m_facade || !m_review)
        return;
    const auto &suggestions = m_review->reviewTransferSuggestions();
    const auto found = std::find_if(suggestions.begin(), suggestions.end(),
                                    [&](const auto &s) { return s.outflowTxnId == outflowTxnId.toStdString(); });
    if (found == suggestions.end())
        return;
    // A copy, because the callback below needs the names and the amount after the live list may
    // have changed.
    const records::TransferSuggestion suggestion = *found;
    const std::string id = suggestion.outflowTxnId.str();
    InboxCalls calls(*m_facade, m_writes);
    auto call = link ? calls.confirmTransferMatch(id, suggestion.inflowTxnId.str())
                     : calls.rejectTransferMatch(id, suggestion.inflowTxnId.str());
    Toasts toasts = link ? Toasts{TransfersTr::tr("%1 linked").arg(qstr(suggestion.suggestedLabel)), transferRoute(suggestion),
                                  TransfersTr::tr("Couldn't link")}
                         : Toasts{TransfersTr::tr("Not a transfer"), TransfersTr::tr("We won't suggest this pair again."),
                                  TransfersTr::tr("Couldn't dismiss")};
    send(id, std::move(call), std::move(toasts), [this, suggestion, id, link] {
        m_resolvedIds.insert(id);
        // The page adds the pair to what was cleared before the toast tells of it.
        if (link)
            Q_EMIT cleared(transferReceipt(suggestion));
    });
}

} // namespace fenlark::inbox::lanes
