/*
 * Drives the panel that decides, for each account of a new bank link, whether to link it to an
 * existing account or create one. Setting the item id clears the earlier link's state and starts a
 * live query, whose deliveries fill the setup and seed the selections. The card rows read both
 * through a callback and report choices back, and finishing sends the selections as one write. Two
 * counters tell late callbacks from current ones: the generation guards the query, the link number
 * guards the write.
 */
#include "features/accounts/setup/page/AccountSetupPanelModel.h"

#include "backend/facade/BackendCalls.h"
#include "features/accounts/rules/AccountsText.h"
#include "features/ledgerkit/banksetup/store/BackfillAnnouncements.h"
#include "features/ledgerkit/banksetup/page/BankAccountLinkPickerModel.h"
#include "features/ledgerkit/banksetup/page/BankSetupRows.h"

namespace fenlark::accounts {

namespace setupchoices = bankconnections::setupchoices;
using bankconnections::PendingAccountSetup;
using bankconnections::BankAccountLinkPickerModel;
using bankconnections::BankSetupRows;

// The rows get a function rather than a copy, so each call sees the current setup and selections;
// the setup pointer is null while there is none. After changing either, the panel has to call show
// or toggle for the rows to follow.
AccountSetupPanelModel::AccountSetupPanelModel(backend::BackendCalls *calls, household::HouseholdWrites writes, QObject *parent)
    : QObject(parent)
    , m_calls(calls)
    , m_writes(calls, std::move(writes))
    , m_cards(new BankSetupRows(setupchoices::kPanel,
                                [this] { return BankSetupRows::Source{m_setup ? &*m_setup : nullptr, &m_selections}; }, this))
{
    connect(m_cards, &BankSetupRows::pickerChanged, this, &AccountSetupPanelModel::pickerChanged);
    connect(m_cards, &BankSetupRows::chosen, this,
            [this](const std::string &id, const QString &choice) { choose(id, choice.toStdString()); });
}

listmodel::KeyedListModel *AccountSetupPanelModel::cards() const
{
    return m_cards->model();
}

BankAccountLinkPickerModel *AccountSetupPanelModel::picker() const
{
    return m_cards->picker();
}

const std::optional<std::string> &AccountSetupPanelModel::openCard() const
{
    return m_cards->openRow();
}

AccountSetupPanelModel::~AccountSetupPanelModel() = default;

void AccountSetupPanelModel::setItemId(const QString &itemId)
{
    const std::string id = itemId.toStdString();
    if (id == m_itemId)
        return;
    // Whatever the earlier link still delivers, its finish included, is dropped.
    ++m_generation;
    // The link number changes only here, whereas the generation also moves when a setup ends. That
    // lets a finish in flight still report after its setup is gone, but not after a switch to
    // another link.
    ++m_link;
    m_subscription.cancel();
    m_itemId = id;
    m_setup.reset();
    m_loaded = false;
    m_selections.clear();
    // The open picker belongs to a card of the earlier link.
    if (m_cards->openRow())
        m_cards->toggle(*m_cards->openRow());
    // The earlier write is not cancelled; its completion is ignored because its link number no
    // longer matches.
    setSubmitting(false);
    m_cards->show();
    Q_EMIT itemIdChanged();
    Q_EMIT setupChanged();
    Q_EMIT finishChanged();
    // Comes last so that a result delivered during the call finds the cleared state and is not
    // wiped by it.
    subscribe();
}

void AccountSetupPanelModel::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    Q_EMIT canEditChanged();
    // canFinish depends on the read-only flag too.
    Q_EMIT finishChanged();
}

void AccountSetupPanelModel::setAnnouncements(bankconnections::BackfillAnnouncements *announcements)
{
    m_announcements = announcements;
}

QString AccountSetupPanelModel::title() const
{
    return setupchoices::setupTitle(m_setup ? m_setup->institutionName : std::nullopt);
}

// Loading lasts until the first setup or failure arrives. A failure after a setup was received
// leaves the state Ready, since the setup is kept.
AccountSetupPanelModel::State AccountSetupPanelModel::state() const
{
    if (!m_loaded)
        return State::Loading;
    return m_setup ? State::Ready : State::Unavailable;
}

bool AccountSetupPanelModel::canFinish() const
{
    // The setup has to be tested on its own, because refusal is also empty when there is no setup.
    return m_loaded && m_setup && !m_readOnly && refusal().isEmpty();
}

QString AccountSetupPanelModel::refusal() const
{
    return m_setup ? setupchoices::finishRefusal(*m_setup, m_selections).value_or(QString()) : QString();
}

// Without a backend or an item id nothing is requested, and the state stays Loading.
void AccountSetupPanelModel::subscribe()
{
    if (!m_calls || m_itemId.empty())
        return;
    const std::uint64_t generation = m_generation;
    QPointer<AccountSetupPanelModel> self(this);
    m_subscription = m_calls
                         ->liveQuery<std::optional<PendingAccountSetup>>("plaid:getPendingAccountSetup",
                                                                         backend::BackendArgs().set("itemId", m_itemId))
                         .subscribe(
                             [self, generation](std::optional<PendingAccountSetup> setup) {
                                 // The pointer covers a panel already destroyed, the generation
                                 // one that has moved on to another link or seen its setup end.
                                 if (self && self->m_generation == generation)
                                     self->receive(setup);
                             },
                             [self, generation](const rx::Completion<realtime::ClientError> &completion) {
                                 if (self && self->m_generation == generation && completion.isFailure())
                                     self->fail();
                             });
}

void AccountSetupPanelModel::receive(const std::optional<PendingAccountSetup> &setup)
{
    if (!setup) {
        // Nothing waits any more: stop listening. While a finish is in flight, the finish
        // reports the end itself.
        ++m_generation;
        // The cancel is queued so that it runs after the subscription's own callback has returned.
        // If the item id changes before then, m_subscription holds the new query, which the
        // generation test keeps from being cancelled.
        QMetaObject::invokeMethod(
            this,
            [this, generation = m_generation] {
                if (m_generation == generation)
                    m_subscription.cancel();
            },
            Qt::QueuedConnection);
        // The old setup is left in place, so finalized can still read the institution's name from
        // it.
        if (!m_submitting)
            Q_EMIT finished();
        return;
    }
    m_setup = setup;
    m_loaded = true;
    // Defaults are filled in only while there are no selections, so later deliveries of the live
    // query do not overwrite what the person has chosen.
    if (m_selections.empty())
        m_selections = setupchoices::defaultSelections(*m_setup);
    m_cards->show();
    Q_EMIT setupChanged();
    Q_EMIT finishChanged();
}

// Only the loading ends here: a setup received earlier stays usable, and without one the state
// becomes Unavailable.
void AccountSetupPanelModel::fail()
{
    m_loaded = true;
    Q_EMIT setupChanged();
    Q_EMIT finishChanged();
}

void AccountSetupPanelModel::togglePicker(const QString &externalAccountId)
{
    m_cards->toggle(externalAccountId.toStdString());
}

// The choice is stored before the rows are touched, because they read the selections when they
// refresh. Toggling the open card closes its picker; any other card just needs the rows shown
// again.
void AccountSetupPanelModel::choose(const std::string &externalAccountId, const std::string &choice)
{
    m_selections[externalAccountId] = choice;
    if (m_cards->openRow() == externalAccountId)
        m_cards->toggle(externalAccountId);
    else
        m_cards->show();
    Q_EMIT finishChanged();
}

void AccountSetupPanelModel::finish()
{
    if (!canFinish() || m_submitting || !m_calls)
        return;
    // Set before the write starts: it blocks a second finish, and finalized ignores a completion
    // that arrives while it is unset.
    setSubmitting(true);
    std::string decisions = "[";
    for (const auto &d : setupchoices::decisions(*m_setup, m_selections)) {
        // The opening bracket alone has size 1, so a comma goes before every decision but the
        // first. Two decisions give "[{…},{…}]", none gives "[]".
        if (decisions.size() > 1)
            decisions += ',';
        decisions += backend::BackendArgs()
                         .set("externalAccountId", d.externalAccountId)
                         .setIfGiven("linkToAccountId", d.linkToAccountId)
                         .toJson();
    }
    decisions += ']';
    // The number is captured now, so the completion can be matched to the link it was sent for.
    const std::uint64_t link = m_link;
    QPointer<AccountSetupPanelModel> self(this);
    m_finalize = m_writes.finalizeAccountSetup(m_itemId, std::move(decisions))
                     .subscribe([](const std::string &) {},
                                [self, link](const rx::Completion<realtime::ClientError> &completion) {
                                    if (!self)
                                        return;
                                    self->finalized(link, completion.isFailure()
                                                                    ? std::optional(completion.error())
                                                                    : std::nullopt);
                                });
}

// A completion counts only for the current link and while a finish is in flight. Success announces
// the session, when there is a listener for it, before reporting the end.
void AccountSetupPanelModel::finalized(std::uint64_t link, const std::optional<realtime::ClientError> &failure)
{
    if (link != m_link || !m_submitting)
        return;
    if (failure) {
        // The setup and selections are untouched, so the person can try again with the same
        // choices.
        setSubmitting(false);
        Q_EMIT toastRequested(QCoreApplication::translate("Accounts", kFinishFailedTitle),
                              setupchoices::finishErrorText(*failure, setupchoices::kPanel), true);
        return;
    }
    if (m_announcements) {
        bankconnections::BackfillSession session{QString::fromStdString(m_itemId), std::nullopt, false};
        // The name is optional, and the session goes out without it when the setup has none.
        if (m_setup && m_setup->institutionName)
            session.institutionName = QString::fromStdString(*m_setup->institutionName);
        m_announcements->announce(session);
    }
    Q_EMIT finished();
    setSubmitting(false);
}

void AccountSetupPanelModel::close() { Q_EMIT closeRequested(); }

// Signals go out only on a real change, so setItemId may call this whether or not a finish is
// running.
void AccountSetupPanelModel::setSubmitting(bool submitting)
{
    if (submitting == m_submitting)
        return;
    m_submitting = submitting;
    Q_EMIT submittingChanged();
    Q_EMIT finishChanged();
}

} // namespace fenlark::accounts
