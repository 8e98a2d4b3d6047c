/*
 * Takes a reconnect from an item id to a link token, an open sheet and an outcome. The token
 * creates the session and its bridge, and the bridge's signals lead to the success or exit
 * handler, after which sheetDismissed() ends the closing phase. The state is not stored but worked
 * out from the session, the notices and two flags, so a step changes those first and emits
 * stateChanged after.
 */
#include "features/bankconnections/page/BankReconnectModifier.h"

#include "features/ledgerkit/banklink/page/PlaidLinkBridge.h"
#include "features/ledgerkit/banklink/rules/PlaidLinkExitRules.h"
#include "features/bankconnections/exports/PlaidLinkSheets.h"
#include "features/ledgerkit/banksetup/store/BackfillAnnouncements.h"

#include <QCoreApplication>

namespace fenlark::bankconnections {

namespace {

struct ReconnectTr
{
    Q_DECLARE_TR_FUNCTIONS(BankReconnect)
};

} // namespace

BankReconnectModifier::BankReconnectModifier(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_deps(dependencies)
{
}

BankReconnectModifier::~BankReconnectModifier() = default;

void BankReconnectModifier::appear(backend::BackendCalls *facade)
{
    m_appeared = true;
    m_facade = facade;
    if (!m_store.hasBackend())
        m_store.setBackend(facade);
}

void BankReconnectModifier::setItemId(const QString &itemId)
{
    // Setting the id already held starts nothing, which is why an attempt must clear the id before
    // the same link can be tried again.
    if (itemId == m_itemId)
        return;
    m_itemId = itemId;
    Q_EMIT itemIdChanged();
    if (m_appeared && !m_itemId.isEmpty())
        startReconnect(m_itemId.toStdString());
}

void BankReconnectModifier::clearItemId()
{
    if (m_itemId.isEmpty())
        return;
    m_itemId.clear();
    Q_EMIT itemIdChanged();
}

BankReconnectModifier::State BankReconnectModifier::state() const
{
    // The order of the checks decides when several hold: an open session hides a notice left from
    // an earlier attempt, and that notice in turn hides a running token request.
    if (m_session)
        return State::LinkOpen;
    if (m_closing)
        return State::Closing;
    if (m_notice)
        return State::NoticeShown;
    if (m_requesting)
        return State::Requesting;
    return State::Idle;
}

void BankReconnectModifier::startReconnect(const std::string &itemId)
{
    // A sheet is open: the request is dropped without a notice.
    if (m_session) {
        clearItemId();
        return;
    }
    if (!m_store.hasBackend())
        m_store.setBackend(m_facade);
    // Ties an answer to its request. If attempt 1 is still waiting when a second starts, m_attempt
    // is 2 and a late answer to 1 is ignored.
    const std::uint64_t attempt = ++m_attempt;
    m_requesting = true;
    Q_EMIT stateChanged();
    QPointer<BankReconnectModifier> self(this);
    m_tokenCall = m_store.createUpdateLinkToken(itemId).subscribe(
        [self, attempt, itemId](const std::string &token) {
            if (!self || attempt != self->m_attempt)
                return;
            self->m_requesting = false;
            // The session and the bridge are both in place before stateChanged, so a view reading
            // the state, token and bridge on that signal sees them together.
            self->m_session = LinkSession{token, itemId};
            self->openSheet(token);
            Q_EMIT self->stateChanged();
            self->clearItemId();
        },
        [self, attempt](const rx::Completion<PlaidCallError> &completion) {
            // Only a failure is handled here; a stream that finishes normally leaves the state as
            // the token handler set it.
            if (!self || attempt != self->m_attempt || !completion.isFailure())
                return;
            // The error's own text is neither shown nor logged.
            self->m_requesting = false;
            self->m_notice = Notice{ReconnectTr::tr("Couldn't start reconnect"),
                                    ReconnectTr::tr("Please try again, or reconnect from Settings \u2192 Manage banks.")};
            Q_EMIT self->stateChanged();
            // Cleared before attemptEnded, so a listener that retries the same id at once isn't
            // stopped by the equality check in setItemId.
            self->clearItemId();
            Q_EMIT self->attemptEnded(false);
        });
}

void BankReconnectModifier::handleLinkSuccess(const PlaidLinkSuccess &)
{
    // The first outcome takes the session away, so a second one for the same sheet does nothing
    // and attemptEnded isn't repeated.
    if (!m_session)
        return;
    const std::string itemId = m_session->updateItemId;
    // The sync's answer is ignored: the link counts as repaired whether or not the sync succeeds.
    m_syncCall = m_store.requestSyncAfterReconnect(itemId).subscribe([](bool) {}, [](const auto &) {});
    if (m_deps.announcements)
        m_deps.announcements->announce(BackfillSession{QString::fromStdString(itemId), std::nullopt, true});
    m_session.reset();
    dropBridge();
    m_closing = true;
    Q_EMIT stateChanged();
    Q_EMIT attemptEnded(true);
}

void BankReconnectModifier::handleLinkExit(const PlaidLinkExitDetails &details)
{
    if (!m_session)
        return;
    m_store.reportLinkExit(details, true);
    // An exit that has no message clears the pending notice, so nothing older appears after this
    // sheet.
    if (const auto presentation = PlaidLinkExitPresentation::of(details.input))
        m_pendingNotice = Notice{presentation->title, presentation->message};
    else
        m_pendingNotice.reset();
    m_session.reset();
    dropBridge();
    m_closing = true;
    Q_EMIT stateChanged();
    Q_EMIT attemptEnded(false);
}

void BankReconnectModifier::sheetDismissed()
{
    // Closed without an outcome: nothing reported, nothing shown.
    const bool withoutOutcome = m_session.has_value();
    // The session is checked before this reset: after a success or an exit it is already gone and
    // the end was reported then, so only a sheet closed without either reports it here.
    m_session.reset();
    dropBridge();
    m_closing = false;
    m_notice = m_pendingNotice;
    m_pendingNotice.reset();
    Q_EMIT stateChanged();
    if (withoutOutcome)
        Q_EMIT attemptEnded(false);
}

void BankReconnectModifier::openSheet(const std::string &token)
{
    dropBridge();
    if (!m_deps.sheets)
        return;
    m_bridge = m_deps.sheets->makeBridge(token, this);
    if (!m_bridge)
        return;
    connect(m_bridge, &PlaidLinkBridge::succeeded, this, &BankReconnectModifier::handleLinkSuccess);
    connect(m_bridge, &PlaidLinkBridge::exited, this, &BankReconnectModifier::handleLinkExit);
}

void BankReconnectModifier::dropBridge()
{
    // The sheet may still be drawing it while it goes.
    if (PlaidLinkBridge *bridge = m_bridge) {
        // Forgotten and disconnected at once, so a late signal from the old bridge can't be taken
        // for the outcome of a newer session.
        m_bridge = nullptr;
        bridge->disconnect(this);
        bridge->deleteLater();
    }
}

void BankReconnectModifier::dismissNotice()
{
    if (!m_notice)
        return;
    m_notice.reset();
    Q_EMIT stateChanged();
}

} // namespace fenlark::bankconnections
