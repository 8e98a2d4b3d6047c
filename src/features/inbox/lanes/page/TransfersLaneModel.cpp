#include "features/inbox/lanes/page/TransfersLaneModel.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendSession.h"
#include "backend/facade/ReviewQueueModel.h"
#include "backend/records/PosixDateFormatter.h"
#include "backend/records/QtText.h"
#include "features/inbox/lanes/page/LaneCall.h"
#include "features/inbox/lanes/rules/LaneTexts.h"
#include "features/inbox/store/InboxCalls.h"
#include "platform/listmodel/ListRoles.h"
#include "shell/SettingsToaster.h"

#include <QCoreApplication>

#include <algorithm>

namespace fenlark::inbox::lanes {

using records::qstr;

namespace {

struct TransfersTr
{
    Q_DECLARE_TR_FUNCTIONS(InboxTransfersLane)
};

listmodel::KeyedList<TransferSuggestionRow>::Roles transferSuggestionRoles()
{
    using R = TransferSuggestionRow;
    return FENLARK_LIST_ROLES(R, key, iconName, title, dateText, fromName, toName, amountText, busy, showsDivider);
}

} // namespace

TransfersLaneModel::TransfersLaneModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_facade(dependencies.facade)
    , m_review(dependencies.facade ? &dependencies.facade->review() : nullptr)
    , m_toaster(dependencies.toaster)
    , m_now(dependencies.now ? std::move(dependencies.now) : [] { return std::chrono::system_clock::now(); })
    , m_rows(transferSuggestionRoles())
{
    if (m_review)
        connect(m_review, &backend::ReviewQueueModel::reviewTransferSuggestionsChanged, this, &TransfersLaneModel::refresh);
    refresh();
}

TransfersLaneModel::~TransfersLaneModel() = default;

void TransfersLaneModel::setExpected(int expected)
{
    if (expected == m_expected)
        return;
    m_expected = expected;
    Q_EMIT expectedChanged();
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
    const std::string today = records::dayKeyFormatter().format(m_now());
    std::vector<TransferSuggestionRow> rows;
    for (const auto &suggestion : suggestions) {
        const std::string id = suggestion.outflowTxnId.str();
        if (m_resolvedIds.count(id))
            continue;
        rows.push_back({qstr(id), transferIcon(suggestion), qstr(suggestion.suggestedLabel),
                        dayLabel(suggestion.outflowDate, today), qstr(suggestion.fromAccount.name),
                        qstr(suggestion.toAccount.name), money(suggestion.amount), m_busyId == id, !rows.empty()});
    }
    Display display = Display::Empty;
    if (!rows.empty())
        display = Display::Rows;
    else if (suggestions.empty() && m_expected >= 1)
        display = Display::Loading;
    m_rows.setRows(std::move(rows));
    if (display != m_display) {
        m_display = display;
        Q_EMIT displayChanged();
    }
}

void TransfersLaneModel::setBusyId(std::optional<std::string> id)
{
    if (id == m_busyId)
        return;
    m_busyId = std::move(id);
    Q_EMIT busyIdChanged();
    refresh();
}

void TransfersLaneModel::resolve(const QString &outflowTxnId, bool link)
{
    if (!m_canEdit)
        return;
    if (!m_facade || !m_review)
        return;
    const auto &suggestions = m_review->reviewTransferSuggestions();
    const auto found = std::find_if(suggestions.begin(), suggestions.end(),
                                    [&](const auto &s) { return s.outflowTxnId == outflowTxnId.toStdString(); });
    if (found == suggestions.end())
        return;
    const records::TransferSuggestion suggestion = *found;
    const std::string id = suggestion.outflowTxnId.str();
    setBusyId(id);

    InboxCalls calls(*m_facade);
    auto call = link ? calls.confirmTransferMatch(id, suggestion.inflowTxnId.str())
                     : calls.rejectTransferMatch(id, suggestion.inflowTxnId.str());
    QPointer<TransfersLaneModel> self(this);
    QPointer<shell::SettingsToaster> toaster(m_toaster);
    LaneCall::run(m_toaster, std::move(call), [self, toaster, suggestion, id, link](const std::optional<realtime::ClientError> &failure) {
        if (failure) {
            if (toaster)
                toaster->show(link ? TransfersTr::tr("Couldn't link") : TransfersTr::tr("Couldn't dismiss"),
                              QString::fromStdString(backend::userFacingErrorMessage(*failure, tryAgain().toStdString())), true);
        } else if (link) {
            if (self)
                Q_EMIT self->cleared(transferReceipt(suggestion));
            if (toaster)
                toaster->show(TransfersTr::tr("%1 linked").arg(qstr(suggestion.suggestedLabel)), transferRoute(suggestion), false);
        } else if (toaster) {
            toaster->show(TransfersTr::tr("Not a transfer"), TransfersTr::tr("We won't suggest this pair again."), false);
        }
        if (!self)
            return;
        if (!failure)
            self->m_resolvedIds.insert(id);
        // Whichever call ends first clears the busy row, as the page's other lists do.
        self->setBusyId(std::nullopt);
        self->refresh();
    });
}

void TransfersLaneModel::setCanEdit(bool canEdit)
{
    if (m_canEdit == canEdit)
        return;
    m_canEdit = canEdit;
    Q_EMIT canEditChanged();
}

} // namespace fenlark::inbox::lanes
