/*
 * Turns the household's bank links into keyed rows for QML and carries out the actions on them.
 * setShellParts gathers the link store, the member's access and the reconnect service from the
 * shell and hands them to useParts, which wires the store's and the access's signals to refresh.
 * refresh rebuilds the rows from the store, the access, the clock and the id being synced, then
 * arms the next tick. Sync, reconnect and unlink do nothing for a read-only member, and their
 * answers come back through callbacks that first check that the model still exists.
 */
#include "features/settings/data/page/ConnectedBanksModel.h"

#include "backend/facade/BackendCalls.h"
#include "features/bankconnections/exports/BankConnections.h"
#include "features/bankconnections/exports/BankReconnects.h"
#include "features/household/exports/HouseholdWrites.h"
#include "features/ledgerkit/banksetup/page/BankAccountSetupSheetModel.h"
#include "features/ledgerkit/banksetup/page/BankAccountSetupSheets.h"
#include "features/settings/data/rules/ConnectedBankRules.h"
#include "platform/core/Clock.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/reactive/CancellableBag.h"
#include "platform/realtime/ClientOptions.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"
#include "shell/SettingsToaster.h"
#include "ui/UiQml.h"
#include "ui/controls/SettingsTone.h"

#include <QQmlEngine>

#include <QDateTime>

#include <algorithm>

namespace fenlark::settings {

namespace {

// One link as the view shows it. refresh fills it by position, so a field added or moved here must
// be added or moved there too, and given a role in State's list.
struct BankRow
{
    QString key;
    QString title;
    QString detail;
    QString status;
    int statusTone = 0;
    int iconTone = 0;
    bool hasMenu = false;
    bool offersSync = false;
    bool offersReconnect = false;
    bool offersUnlink = false;
    bool showsSeparator = false;
    bool isSyncing = false;

    bool operator==(const BankRow &) const = default;
};

using listmodel::field;

} // namespace

struct ConnectedBanksModel::State
{
    rx::CancellableBag calls;
    std::unique_ptr<realtime::TimerSource::Handle> tick;
    // These role names are what the view reads, so they must match the ones listed at the
    // connections property.
    listmodel::KeyedList<BankRow> rows{{{"key", field<&BankRow::key>},
                                        {"title", field<&BankRow::title>},
                                        {"detail", field<&BankRow::detail>},
                                        {"status", field<&BankRow::status>},
                                        {"statusTone", field<&BankRow::statusTone>},
                                        {"iconTone", field<&BankRow::iconTone>},
                                        {"hasMenu", field<&BankRow::hasMenu>},
                                        {"offersSync", field<&BankRow::offersSync>},
                                        {"offersReconnect", field<&BankRow::offersReconnect>},
                                        {"offersUnlink", field<&BankRow::offersUnlink>},
                                        {"showsSeparator", field<&BankRow::showsSeparator>},
                                        {"isSyncing", field<&BankRow::isSyncing>}}};
};

ConnectedBanksModel::ConnectedBanksModel(QObject *parent)
    : QObject(parent)
    , m_now([] { return platform::systemClock()->nowMs(); })
    , m_state(std::make_unique<State>())
{
}

void ConnectedBanksModel::classBegin()
{
    // The engine is known here and no property has been set yet, so the clock is in place before a
    // shell brings the first rows. Without an engine clock the system clock from the constructor
    // stays.
    if (std::shared_ptr<const platform::Clock> clock = ui::engineClock(qmlEngine(this)))
        m_now = [clock] { return clock->nowMs(); };
}

// Defined here because State is complete only in this file, and the unique_ptr needs the whole
// type to delete it.
ConnectedBanksModel::~ConnectedBanksModel() = default;

void ConnectedBanksModel::setShell(shell::AuthenticatedShell *shell)
{
    if (shell == m_shell)
        return;
    m_shell = shell;
    if (shell) {
        // A household switch brings other page stores, and with them other links.
        connect(shell, &shell::AuthenticatedShell::storesChanged, this, [this] {
            if (m_shell)
                setShellParts();
        });
    }
    setShellParts();
}

// Runs for a new shell and again at each change of its stores. Without a shell all three parts
// stay empty, and useParts then clears the rows.
void ConnectedBanksModel::setShellParts()
{
    bankconnections::BankConnections *connections = nullptr;
    household::HouseholdAccess *access = nullptr;
    std::function<void(const QString &, std::function<void(bool)>)> reconnect;
    if (m_shell) {
        m_timers = &m_shell->timers();
        shell::SessionPageStores *stores = m_shell->stores();
        connections = stores ? stores->find<bankconnections::BankConnections>() : nullptr;
        // Bound before useParts, so the store has its backend calls by the time the rows offer any
        // action.
        if (connections && stores->backend())
            connections->bind(backend::callsOf(stores->backend()));
        const shell::ServiceDirectory &provided = m_shell->features().provided();
        access = provided.get<household::HouseholdAccess>();
        if (auto *reconnects = provided.get<bankconnections::BankReconnects>())
            reconnect = [reconnects = QPointer<bankconnections::BankReconnects>(reconnects)](
                            const QString &itemId, std::function<void(bool)> done) {
                // If the service is gone, the caller is still answered, with false, which shows no
                // toast.
                if (!reconnects)
                    return done(false);
                reconnects->reconnect(itemId, [done = std::move(done)](bankconnections::BankReconnects::Outcome outcome) {
                    done(outcome == bankconnections::BankReconnects::Outcome::Repaired);
                });
            };
    }
    useParts(connections, access, std::move(reconnect));
}

void ConnectedBanksModel::useParts(bankconnections::BankConnections *connections, household::HouseholdAccess *access,
                                   std::function<void(const QString &, std::function<void(bool)>)> reconnect)
{
    // The old links go first. Without this, a stores change that hands over the same access again
    // would connect it twice, and one change would then refresh twice.
    for (const QMetaObject::Connection &c : m_partConnections)
        disconnect(c);
    m_partConnections.clear();
    m_connectionsStore = connections;
    m_access = access;
    m_reconnect = std::move(reconnect);
    if (connections) {
        m_partConnections.push_back(
            connect(connections, &bankconnections::BankConnections::connectionsChanged, this, &ConnectedBanksModel::refresh));
        m_partConnections.push_back(
            connect(connections, &bankconnections::BankConnections::hasLoadedChanged, this, &ConnectedBanksModel::refresh));
    }
    if (access)
        m_partConnections.push_back(connect(access, &household::HouseholdAccess::changed, this, &ConnectedBanksModel::refresh));
    // Refreshing even without a store is what empties the rows of the household left behind.
    refresh();
}

void ConnectedBanksModel::setClock(Clock now)
{
    m_now = std::move(now);
    refresh();
}

void ConnectedBanksModel::setTimers(realtime::TimerSource *timers)
{
    m_timers = timers;
    scheduleTick();
}

void ConnectedBanksModel::scheduleTick()
{
    // The last sync is counted in whole minutes: one look a minute keeps it true. Keyed rows
    // tell only the details that changed.
    m_state->tick.reset();
    if (m_timers && !m_state->rows.rows().empty())
        m_state->tick = m_timers->start(std::chrono::minutes(1), [this] { refresh(); });
}

// The lock reaches connectDisabled alone: links that already exist can still be synced,
// reconnected and unlinked.
void ConnectedBanksModel::setLocked(bool locked)
{
    if (locked == m_isLocked)
        return;
    m_isLocked = locked;
    Q_EMIT changed();
}

bool ConnectedBanksModel::isReadOnly() const
{
    // Without an access object the member counts as able to write.
    return m_access && m_access->isReadOnly();
}

bool ConnectedBanksModel::hasLoaded() const
{
    return m_connectionsStore && m_connectionsStore->hasLoaded();
}

bool ConnectedBanksModel::hasConnections() const
{
    // Counts the rows shown, not the store's links: a store holding only disconnected links
    // answers false.
    return !m_state->rows.rows().empty();
}

listmodel::KeyedListModel *ConnectedBanksModel::connections() const
{
    // The same list object lives as long as the model and refresh changes its rows in place, which
    // is why the property can be constant.
    return &m_state->rows;
}

void ConnectedBanksModel::refresh()
{
    std::vector<BankRow> rows;
    if (m_connectionsStore) {
        std::vector<bankconnections::BankConnection> active;
        // Disconnected links get no row. The others go newest first, and the stable sort keeps the
        // store's order for links created at the same moment.
        for (const bankconnections::BankConnection &c : m_connectionsStore->connections())
            if (c.status != "disconnected")
                active.push_back(c);
        std::stable_sort(active.begin(), active.end(), [](const auto &a, const auto &b) { return a.createdAt > b.createdAt; });
        const std::int64_t now = m_now();
        const bool readOnly = isReadOnly();
        for (const bankconnections::BankConnection &c : active) {
            const banks::StatusLabel label = banks::statusLabel(c);
            const banks::MenuEntries menu = banks::menuEntries(c, readOnly);
            const QString key = QString::fromStdString(c.itemId);
            // Only the status text gives way to the sync; the tones still come from the label. A
            // connected bank being synced reads "Syncing…" in the positive tone, with a muted
            // icon.
            const bool syncing = key == m_syncingItemId;
            rows.push_back({key, c.institutionName ? QString::fromStdString(*c.institutionName) : tr("Bank connection"),
                            banks::detailText(c, now), syncing ? tr("Syncing…") : label.text, label.tone,
                            label.tone == ui::SettingsTone::Warning ? ui::SettingsTone::Warning : ui::SettingsTone::Muted,
                            menu.any(), menu.syncNow, menu.reconnect, menu.unlink, menu.separator, syncing});
        }
    }
    // The rows are set before the tick is scheduled, which looks at whether there are any, and
    // before the signal, whose readers ask hasConnections.
    m_state->rows.setRows(std::move(rows));
    scheduleTick();
    Q_EMIT changed();
}

void ConnectedBanksModel::toast(const QString &title, const QString &description, bool destructive)
{
    // Without a toaster the message is dropped; the action itself goes on.
    if (m_toaster)
        m_toaster->show(title, description, destructive);
}

void ConnectedBanksModel::syncConnection(const QString &itemId)
{
    // Only a repeat for the same link is turned away. Starting B while A is still waiting moves
    // the mark from A's row to B's.
    if (!m_connectionsStore || isReadOnly() || itemId.isEmpty() || itemId == m_syncingItemId)
        return;
    // Marked before the request is made: an answer that came at once would otherwise clear the
    // mark first and leave the row syncing afterwards.
    m_syncingItemId = itemId;
    refresh();
    QPointer<ConnectedBanksModel> self(this);
    const auto finish = [self] {
        if (!self)
            return;
        // One sync is followed at a time: whichever answer comes first ends it.
        self->m_syncingItemId.clear();
        self->refresh();
    };
    m_state->calls.add(m_connectionsStore->requestSync(itemId.toStdString())
                    .subscribe(
                        [self, finish](const bankconnections::SyncRequestResult &result) {
                            // A request that was not scheduled is no failure. With 12300 ms left
                            // to wait, the text says to try again in 13s.
                            if (self && result.scheduled)
                                self->toast(tr("Sync started"), tr("New transactions will appear shortly."), false);
                            else if (self)
                                self->toast(tr("Already up to date"),
                                            tr("This bank synced less than a minute ago. Try again in %1s.")
                                                .arg(banks::retryAfterSeconds(result.retryAfterMs)),
                                            false);
                            finish();
                        },
                        [self, finish](const rx::Completion<bankconnections::PlaidCallError> &completion) {
                            // Only a failure is handled here; a result has had its toast and its
                            // finish in the handler above.
                            if (!completion.isFailure())
                                return;
                            if (self)
                                self->toast(tr("Sync failed to start"), tr("Please try again in a moment."), true);
                            finish();
                        }));
}

void ConnectedBanksModel::reconnect(const QString &itemId)
{
    if (isReadOnly() || !m_reconnect || itemId.isEmpty())
        return;
    QPointer<ConnectedBanksModel> self(this);
    // The reconnect tells the person itself when no token came or the link page failed.
    m_reconnect(itemId, [self](bool repaired) {
        if (self && repaired)
            self->toast(tr("Connection repaired"), tr("Syncing will resume."), false);
    });
}

void ConnectedBanksModel::askUnlink(const QString &itemId)
{
    // Dropped before the checks, so a target kept from an earlier sheet can't be confirmed once
    // another link is asked about.
    m_closedUnlinkTarget.clear();
    if (isReadOnly() || itemId == m_unlinkTarget)
        return;
    m_unlinkTarget = itemId;
    Q_EMIT changed();
}

void ConnectedBanksModel::cancelUnlink()
{
    // An empty id means no target, and askUnlink drops the kept one on the way.
    askUnlink({});
}

void ConnectedBanksModel::unlinkSheetClosed()
{
    // A sheet closed after a cancel has nothing to keep. A second close also ends here and leaves
    // the kept target as it is.
    if (m_unlinkTarget.isEmpty())
        return;
    // The sheet may close before its action arrives. Asked for "A" and then closed, the open
    // target is empty and "A" waits here, where confirmUnlink still finds it.
    m_closedUnlinkTarget = m_unlinkTarget;
    m_unlinkTarget.clear();
    Q_EMIT changed();
}

void ConnectedBanksModel::confirmUnlink()
{
    // Read before cancelUnlink, which clears the kept target. The open target wins over the kept
    // one.
    const QString itemId = m_unlinkTarget.isEmpty() ? m_closedUnlinkTarget : m_unlinkTarget;
    // Cleared before the call, so a second confirmation sends nothing.
    cancelUnlink();
    if (itemId.isEmpty() || !m_connectionsStore || isReadOnly())
        return;
    QPointer<ConnectedBanksModel> self(this);
    // Success only shows a toast. The row changes when the store reports its connections changed,
    // so a failed unlink has nothing to put back.
    m_state->calls.add(m_connectionsStore->unlinkConnection(itemId.toStdString())
                    .subscribe(
                        [self](bool) {
                            if (self)
                                self->toast(tr("Bank unlinked"), tr("Its accounts were kept and switched to manual tracking."), false);
                        },
                        [self](const rx::Completion<bankconnections::PlaidCallError> &completion) {
                            if (self && completion.isFailure())
                                self->toast(tr("Unlink failed"), tr("Please try again in a moment."), true);
                        }));
}

void ConnectedBanksModel::connectBank()
{
    if (connectDisabled() || !m_shell)
        return;
    // The route opens the whole flow of adding a bank; this model only tells when it couldn't be
    // presented.
    if (!m_shell->presentRouteNamed(QStringLiteral("addAccount")))
        toast(tr("Couldn't start bank connection"), tr("Please try again."), true);
}

void ConnectedBanksModel::openSetup(const QString &itemId)
{
    // One setup sheet at a time: a second call while one is open changes nothing.
    if (!m_shell || itemId.isEmpty() || isReadOnly() || m_setupSheet)
        return;
    // Stays empty when the store doesn't hold the link or the link has no institution name.
    QString institution;
    if (m_connectionsStore)
        for (const bankconnections::BankConnection &c : m_connectionsStore->connections())
            if (QString::fromStdString(c.itemId) == itemId && c.institutionName)
                institution = QString::fromStdString(*c.institutionName);
    // The refusal is passed as a function, so it is worked out when the sheet asks and not once at
    // opening.
    m_setupSheet = bankconnections::BankAccountSetupSheets().make(
        m_shell, m_shell->stores(), itemId, institution,
        [writes = household::HouseholdWrites(m_access.data())] { return writes.refusal(); }, this);
    if (!m_setupSheet)
        return;
    connect(m_setupSheet, &bankconnections::BankAccountSetupSheetModel::closeRequested, this, [this] {
        // The sheet lives on until the event loop deletes it, so a second close request can still
        // arrive and is ignored.
        if (!m_setupSheet)
            return;
        // The request comes from the sheet's own signal, so deleting it on the spot would destroy
        // the sender while it is still emitting. The pointer is cleared before the signal so that
        // the view reads null.
        m_setupSheet->deleteLater();
        m_setupSheet = nullptr;
        Q_EMIT setupSheetChanged();
    });
    Q_EMIT setupSheetChanged();
}

shell::AuthenticatedShell *ConnectedBanksModel::shell() const
{
    return m_shell;
}

shell::SettingsToaster *ConnectedBanksModel::toaster() const
{
    return m_toaster;
}

void ConnectedBanksModel::setToaster(shell::SettingsToaster *toaster)
{
    m_toaster = toaster;
    Q_EMIT changed();
}

} // namespace fenlark::settings
